#include "core/rules/MoveNotation.h"

#include <cctype>

namespace {

// In the order of the direction numbers: up, down, right, left.
constexpr char kStepLetters[] = {'u', 'd', 'r', 'l'};
constexpr int kRowSteps[] = {-1, 1, 0, 0};
constexpr int kColSteps[] = {0, 0, 1, -1};

bool onBoard(const Board& board, int row, int col) {
    return row >= 0 && col >= 0 && row <= board.lastRow && col <= board.lastCol;
}

std::size_t looseAt(const Cell& cell) { return cell.trash && !cell.can ? 1 : 0; }

}  // namespace

char moveLetter(NotedMove move) {
    const char letter = kStepLetters[move.direction & 3u];
    return move.push ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
}

std::optional<std::vector<NotedMove>> parseNotation(std::string_view text) {
    std::vector<NotedMove> moves;
    moves.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::optional<std::uint8_t> direction;
        for (std::uint8_t d = 0; d < 4; ++d) {
            if (kStepLetters[d] == lower) direction = d;
        }
        if (!direction) return std::nullopt;
        moves.push_back({.direction = *direction, .push = c != lower});
    }
    return moves;
}

std::string notationOf(const MoveHistory& history) {
    std::string text;
    text.reserve(history.done());
    for (std::size_t i = 0; i < history.done(); ++i) {
        const MoveHistory::Move move = history.at(i);
        text += moveLetter({.direction = move.direction, .push = move.push});
    }
    return text;
}

MoveFit moveFit(const Board& board, int row, int col, std::uint8_t direction) {
    if (!board.present() || !onBoard(board, row, col)) return MoveFit::blocked;
    const int nextRow = row + kRowSteps[direction & 3u], nextCol = col + kColSteps[direction & 3u];
    if (!onBoard(board, nextRow, nextCol)) return MoveFit::blocked;
    const Cell& next = cellAt(board, nextRow, nextCol);
    if (next.wall) return MoveFit::blocked;
    if (!next.trash) return MoveFit::step;
    const int beyondRow = nextRow + kRowSteps[direction & 3u], beyondCol = nextCol + kColSteps[direction & 3u];
    if (!onBoard(board, beyondRow, beyondCol)) return MoveFit::blocked;
    const Cell& beyond = cellAt(board, beyondRow, beyondCol);
    return beyond.wall || beyond.trash ? MoveFit::blocked : MoveFit::push;
}

bool fits(const Board& board, int row, int col, NotedMove move) {
    return moveFit(board, row, col, move.direction) == (move.push ? MoveFit::push : MoveFit::step);
}

ReplayResult replayMoves(const Board& board, int row, int col, std::span<const NotedMove> moves) {
    ReplayResult result;
    if (!board.present()) return result;
    Board copy{.lastRow = board.lastRow, .lastCol = board.lastCol, .cells = allocateCells(board.cellCount())};
    if (!copy.present()) return result;
    std::size_t loose = 0;
    for (std::size_t i = 0; i < board.cellCount(); ++i) {
        copy.cells[i] = board.cells[i];
        loose += looseAt(copy.cells[i]);
    }
    for (const NotedMove& move : moves) {
        if (!fits(copy, row, col, move)) return result;
        row += kRowSteps[move.direction];
        col += kColSteps[move.direction];
        if (move.push) {
            Cell& from = cellAt(copy, row, col);
            Cell& to = cellAt(copy, row + kRowSteps[move.direction], col + kColSteps[move.direction]);
            loose -= looseAt(from);
            from.trash = 0;
            to.trash = 1;
            loose += looseAt(to);
        }
        ++result.made;
        if (loose == 0 && !result.completedAfter) result.completedAfter = result.made;
        if (result.completedAfter) break;
    }
    result.allFit = result.made == moves.size();
    return result;
}

bool solves(const Board& board, int row, int col, std::string_view notation) {
    const auto moves = parseNotation(notation);
    if (!moves || moves->empty()) return false;
    const ReplayResult result = replayMoves(board, row, col, *moves);
    return result.allFit && result.completedAfter == moves->size();
}
