/*
 * Turns a click on a square into move commands. planClick() decides between a walk and a single
 * push, and shortestWalk() finds the walk with a breadth-first search over squares free of walls
 * and pieces. Both only read the session and return the commands for the caller to carry out; an
 * empty list means there is nothing to do.
 */
#include "game/Walk.h"

#include "game/Moves.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

struct Step {
    std::uint16_t command;
    int rowStep;
    int colStep;
};

constexpr Step kSteps[] = {
    {.command = CMD_UP, .rowStep = -1, .colStep = 0},
    {.command = CMD_DOWN, .rowStep = 1, .colStep = 0},
    {.command = CMD_LEFT, .rowStep = 0, .colStep = -1},
    {.command = CMD_RIGHT, .rowStep = 0, .colStep = 1},
};

// Lies outside the step numbers 0 to 3 that the search stores for reached squares.
constexpr std::uint8_t kUnseen = 0xff;

bool onBoard(const Board& board, int row, int col) {
    return row >= 0 && col >= 0 && row <= board.lastRow && col <= board.lastCol;
}

bool walkable(const Board& board, int row, int col) {
    // The bounds test comes first, so cellAt() is not asked for a square off the board.
    if (!onBoard(board, row, col)) return false;
    const Cell& cell = cellAt(board, row, col);
    return !cell.wall && !cell.trash;
}

}  // namespace

std::vector<std::uint16_t> shortestWalk(const GameSession& session, int row, int col) {
    const Board& board = session.board;
    if (!board.present() || !walkable(board, row, col)) return {};
    const int fromRow = session.playerRow, fromCol = session.playerCol;
    if (fromRow == row && fromCol == col) return {};
    const std::size_t cols = std::size_t{board.lastCol} + 1;
    auto index = [cols](int r, int c) { return static_cast<std::size_t>(r) * cols + static_cast<std::size_t>(c); };

    try {
        // Breadth first from the player; each square reached remembers the step that reached it.
        std::vector<std::uint8_t> reachedBy(board.cellCount(), kUnseen);
        std::vector<std::uint32_t> queue;  // square indices; boards hold fewer than 2^32 squares
        queue.push_back(static_cast<std::uint32_t>(index(fromRow, fromCol)));
        // The value only marks the start as seen; the way back stops there before reading it.
        reachedBy[queue.front()] = 0;
        const std::size_t goal = index(row, col);
        // Squares come off the queue in order of distance, so the first arrival at the goal is a
        // shortest one and the search can stop. With 10 columns, index 23 unpacks to row 2, column
        // 3.
        for (std::size_t next = 0; next < queue.size() && reachedBy[goal] == kUnseen; ++next) {
            const int r = static_cast<int>(queue[next] / cols), c = static_cast<int>(queue[next] % cols);
            for (std::uint8_t s = 0; s < 4; ++s) {
                const int nr = r + kSteps[s].rowStep, nc = c + kSteps[s].colStep;
                if (!walkable(board, nr, nc) || reachedBy[index(nr, nc)] != kUnseen) continue;
                reachedBy[index(nr, nc)] = s;
                queue.push_back(static_cast<std::uint32_t>(index(nr, nc)));
            }
        }
        if (reachedBy[goal] == kUnseen) return {};

        std::vector<std::uint16_t> walk;
        // Follows the remembered steps from the goal back to the player, undoing each one, so the
        // commands come out last first and are reversed afterwards.
        for (int r = row, c = col; r != fromRow || c != fromCol;) {
            const Step& s = kSteps[reachedBy[index(r, c)]];
            walk.push_back(s.command);
            r -= s.rowStep;
            c -= s.colStep;
        }
        std::reverse(walk.begin(), walk.end());
        return walk;
    } catch (const std::bad_alloc&) {
        // Running out of memory counts as no walk.
        return {};
    }
}

std::vector<std::uint16_t> planClick(const GameSession& session, int row, int col) {
    const Board& board = session.board;
    if (!board.present() || !onBoard(board, row, col)) return {};
    if (!cellAt(board, row, col).trash) return shortestWalk(session, row, col);

    const int rowStep = row - session.playerRow, colStep = col - session.playerCol;
    // Only a piece directly beside the player can be pushed. From (4,4), a piece at (4,5) gives 0
    // + 1 = 1 and must have (4,6) free; one at (5,5) gives 2 and is refused.
    if (std::abs(rowStep) + std::abs(colStep) != 1) return {};
    const int beyondRow = row + rowStep, beyondCol = col + colStep;
    if (!onBoard(board, beyondRow, beyondCol)) return {};
    const Cell& beyond = cellAt(board, beyondRow, beyondCol);
    if (beyond.wall || beyond.trash) return {};
    for (const Step& s : kSteps) {
        if (s.rowStep == rowStep && s.colStep == colStep) return {s.command};
    }
    return {};
}
