#pragma once

#include "core/GameHost.h"
#include "core/GameSession.h"
#include "core/LevelDataFile.h"
#include "core/Moves.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <functional>
#include <vector>

// A window that shows nothing; the level-complete dialog runs `onLevelComplete`.
class SilentHost : public GameHost {
public:
    std::function<void()> onLevelComplete;
    int completions = 0;

    void updateTitle() override {}
    void fitWindowToBoard(std::int16_t) override {}
    void invalidateSquare(std::int16_t, std::int16_t) override {}
    void runLevelCompleteDialog() override {
        ++completions;
        if (onLevelComplete) onLevelComplete();
    }
    int runSelectLevelDialog() override { return 1; }
    void DosBeep(std::uint32_t, std::uint32_t) override {}
    void DosSleep(std::uint32_t) override {}
};

inline bool isFlag(std::int32_t value) { return value == 0 || value == 1; }

inline bool trashOffCan(const Board& board) {
    for (std::size_t i = 0; i < board.cellCount(); ++i) {
        if (board.cells[i].trash && !board.cells[i].can) return true;
    }
    return false;
}

inline std::size_t trashCount(const Board& board) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < board.cellCount(); ++i) count += board.cells[i].trash ? 1 : 0;
    return count;
}

// Boards larger than this are checked whole only once loaded; after a move only where it
// happened, so that long command strings on big boards stay quick.
constexpr std::size_t kWholeBoardChecks = 4096;

// What must hold of any board in play: sizes a loader accepts, flags of 0 or 1, and the player
// standing on the board, on a square that shows the player.
inline void checkBoard(const GameSession& session, bool everySquare = true) {
    const Board& board = session.board;
    if (!board.present()) return;
    FUZZ_CHECK(board.lastRow < kMaxBoardExtent && board.lastCol < kMaxBoardExtent);
    FUZZ_CHECK(board.cellCount() <= session.cellLimit);
    for (std::size_t i = 0; (everySquare || board.cellCount() <= kWholeBoardChecks) && i < board.cellCount(); ++i) {
        const Cell& c = board.cells[i];
        FUZZ_CHECK(isFlag(c.wall) && isFlag(c.trash) && isFlag(c.player) && isFlag(c.can) && isFlag(c.background));
    }
    FUZZ_CHECK(session.playerRow >= 0 && session.playerRow <= board.lastRow);
    FUZZ_CHECK(session.playerCol >= 0 && session.playerCol <= board.lastCol);
    FUZZ_CHECK(cellAt(board, session.playerRow, session.playerCol).player == 1);
}

struct Step {
    std::uint16_t command;
    int rowStep;
    int colStep;
};

// The four direction commands, and one that is none (only the completion test runs).
inline constexpr Step kSteps[] = {
    {CMD_UP, -1, 0}, {CMD_DOWN, 1, 0}, {CMD_RIGHT, 0, 1}, {CMD_LEFT, 0, -1}, {0, 0, 0},
};

// Runs one command and checks what a move may change: the player goes one square the chosen way
// or stays, the count rises by one exactly when it goes, trash is only carried (never made or
// lost), walls, cans and background stay, and the level-complete dialog comes exactly when no
// trash is left off a can. A completion reloads the level, so after one only the board is checked.
inline void stepAndCheck(GameSession& session, SilentHost& host, const Step& step) {
    const Board& board = session.board;
    const bool present = board.present();
    const bool whole = present && board.cellCount() <= kWholeBoardChecks;
    std::vector<Cell> before;
    if (whole) before.assign(board.cells.get(), board.cells.get() + board.cellCount());
    std::size_t trashBefore = 0;
    for (const Cell& cell : before) trashBefore += cell.trash ? 1 : 0;
    const int row = session.playerRow, col = session.playerCol;
    const std::int32_t moves = session.moves;
    const int completions = host.completions;

    std::function<void()> outer = host.onLevelComplete;
    bool looseAtDialog = false;
    host.onLevelComplete = [&] {
        looseAtDialog = session.board.present() && trashOffCan(session.board);
        if (outer) outer();
    };
    onDirection(session, host, step.command);
    host.onLevelComplete = outer;

    if (host.completions != completions) {
        FUZZ_CHECK(present);
        FUZZ_CHECK(host.completions == completions + 1);
        FUZZ_CHECK(!looseAtDialog);
        checkBoard(session, false);
        return;
    }
    FUZZ_CHECK(board.present() == present);
    if (!present) return;
    const bool moved = session.playerRow != row || session.playerCol != col;
    FUZZ_CHECK(!moved || (session.playerRow == row + step.rowStep && session.playerCol == col + step.colStep));
    FUZZ_CHECK(session.moves == static_cast<std::int32_t>(static_cast<std::uint32_t>(moves) + (moved ? 1u : 0u)));
    if (moved) {
        FUZZ_CHECK(cellAt(board, row, col).player == 0);
        FUZZ_CHECK(cellAt(board, session.playerRow, session.playerCol).trash == 0);
    }
    checkBoard(session, false);
    if (!whole) return;
    FUZZ_CHECK(trashOffCan(board));
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Cell& was = before[i];
        const Cell& now = board.cells[i];
        FUZZ_CHECK(was.wall == now.wall && was.can == now.can && was.background == now.background);
        if (!moved) FUZZ_CHECK(was == now);
    }
    FUZZ_CHECK(trashCount(board) == trashBefore);
}
