#pragma once

#include "game/BoardInPlay.h"
#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/Moves.h"
#include "core/rules/CellWords.h"
#include "core/rules/Facing.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <deque>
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
    void invalidateBoard() override {}
    void runLevelCompleteDialog() override {
        ++completions;
        if (onLevelComplete) onLevelComplete();
    }
    int runSelectLevelDialog() override { return 1; }
    void DosBeep(std::uint32_t, std::uint32_t) override {}
    void DosSleep(std::uint32_t) override {}
};

inline bool isFlag(std::int32_t value) { return value == 0 || value == 1; }

inline std::size_t trashCount(const Board& board) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < board.cellCount(); ++i) count += board.cells[i].trash ? 1 : 0;
    return count;
}

// Boards larger than this are checked whole only once loaded; after a move only where it
// happened, so that long command strings on big boards stay quick.
constexpr std::size_t kWholeBoardChecks = 4096;

// What must hold of any board in play: sizes a loader accepts, flags of 0 or 1, the count of loose
// trash the completion test reads, and the player standing on the board, on a square that shows
// the player.
inline void checkBoard(const GameSession& session, bool everySquare = true) {
    const Board& board = session.board;
    if (!board.present()) return;
    FUZZ_CHECK(board.lastRow < kMaxBoardExtent && board.lastCol < kMaxBoardExtent);
    FUZZ_CHECK(board.cellCount() <= session.cellLimit);
    FUZZ_CHECK(session.playerRow >= 0 && session.playerRow <= board.lastRow);
    FUZZ_CHECK(session.playerCol >= 0 && session.playerCol <= board.lastCol);
    FUZZ_CHECK(cellAt(board, session.playerRow, session.playerCol).player == 1);
    if (!everySquare && board.cellCount() > kWholeBoardChecks) return;
    for (std::size_t i = 0; i < board.cellCount(); ++i) {
        const Cell& c = board.cells[i];
        FUZZ_CHECK(isFlag(c.wall) && isFlag(c.trash) && isFlag(c.player) && isFlag(c.can) && isFlag(c.background));
    }
    FUZZ_CHECK(session.looseTrash == countLooseTrash(board));
}

// Everything a move, an undo or a redo may change.
struct PlayState {
    std::vector<Cell> cells;
    std::int16_t row = 0, col = 0;
    std::int32_t moves = 0;
    std::uint16_t facing = 0;

    static PlayState of(const GameSession& s) {
        return {.cells = {s.board.cells.get(), s.board.cells.get() + s.board.cellCount()},
                .row = s.playerRow, .col = s.playerCol, .moves = s.moves, .facing = s.facing};
    }

    // The same position, but for the player flags of squares the player does not stand on: a
    // level may draw more than one figure, and a step over a stray one wipes it for good.
    bool samePosition(const PlayState& other) const {
        if (row != other.row || col != other.col || moves != other.moves) return false;
        if (facing != other.facing) return false;
        if (cells.size() != other.cells.size()) return false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Cell a = cells[i], b = other.cells[i];
            a.player = b.player = 0;
            if (!(a == b)) return false;
        }
        return true;
    }
};

struct Step {
    std::uint16_t command;
    int rowStep;
    int colStep;
};

// The four direction commands, and one that is none (only the completion test runs).
inline constexpr Step kSteps[] = {
    {CMD_UP, -1, 0}, {CMD_DOWN, 1, 0}, {CMD_RIGHT, 0, 1}, {CMD_LEFT, 0, -1}, {0, 0, 0},
};

// Plays commands on the session and checks each against what it may do. A move: the player goes
// one square the chosen way or stays, the count rises by one exactly when it goes, trash is only
// carried (never made or lost), walls, cans and background stay. Undo brings back exactly the
// position before the newest move, facing included; redo the one after it. After every command the
// level-complete dialog has come exactly when no trash was left off a can; a completion reloads
// the level, so after one only the board is checked.
class Player {
public:
    Player(GameSession& session, SilentHost& host) : session_(session), host_(host) {}

    enum class Command { up, down, right, left, none, undo, redo, count };

    // The board was put in play by something else: what came before cannot be undone.
    void forget() {
        done_.clear();
        undone_.clear();
        forgotten_ = 0;
    }

    void run(Command command) {
        const Board& board = session_.board;
        const bool present = board.present();
        const bool whole = present && board.cellCount() <= kWholeBoardChecks;
        const PlayState before = whole ? PlayState::of(session_) : PlayState{};
        const int row = session_.playerRow, col = session_.playerCol;
        const std::int32_t moves = session_.moves;
        const int completions = host_.completions;

        std::function<void()> outer = host_.onLevelComplete;
        bool looseAtDialog = false;
        host_.onLevelComplete = [&] {
            looseAtDialog = countLooseTrash(session_.board) != 0;
            if (outer) outer();
        };
        const bool isStep = command < Command::undo;
        if (isStep) onDirection(session_, host_, kSteps[static_cast<int>(command)].command);
        else if (command == Command::undo) onUndo(session_, host_);
        else onRedo(session_, host_);
        host_.onLevelComplete = outer;

        if (host_.completions != completions) {
            FUZZ_CHECK(present);
            FUZZ_CHECK(host_.completions == completions + 1);
            FUZZ_CHECK(!looseAtDialog);
            checkBoard(session_, false);
            forget();
            return;
        }
        FUZZ_CHECK(board.present() == present);
        if (!present) return;
        checkBoard(session_, false);
        if (whole) FUZZ_CHECK(countLooseTrash(board) != 0);

        const bool moved = session_.playerRow != row || session_.playerCol != col;
        if (isStep) {
            const Step& step = kSteps[static_cast<int>(command)];
            FUZZ_CHECK(!moved || (session_.playerRow == row + step.rowStep && session_.playerCol == col + step.colStep));
            FUZZ_CHECK(session_.moves == static_cast<std::int32_t>(static_cast<std::uint32_t>(moves) + (moved ? 1u : 0u)));
            if (moved) {
                FUZZ_CHECK(cellAt(board, row, col).player == 0);
                FUZZ_CHECK(cellAt(board, session_.playerRow, session_.playerCol).trash == 0);
            }
        }
        if (!whole) {
            forget();  // too big to keep copies of
            return;
        }
        const PlayState after = PlayState::of(session_);
        for (std::size_t i = 0; i < before.cells.size(); ++i) {
            const Cell& was = before.cells[i];
            const Cell& now = after.cells[i];
            FUZZ_CHECK(was.wall == now.wall && was.can == now.can && was.background == now.background);
        }
        const auto trashBefore = std::count_if(before.cells.begin(), before.cells.end(),
                                               [](const Cell& c) { return c.trash != 0; });
        FUZZ_CHECK(trashCount(board) == static_cast<std::size_t>(trashBefore));
        if (isStep) {
            if (!moved) FUZZ_CHECK(after.cells == before.cells && after.moves == before.moves);
            if (moved) {
                remember(before);
                undone_.clear();
            }
        } else if (command == Command::undo) {
            if (done_.empty() && forgotten_ > 0) {
                --forgotten_;  // older than the copies kept: only the checks above
                undone_.push_back(before);
            } else if (done_.empty()) {
                FUZZ_CHECK(after.samePosition(before) && after.facing == before.facing);
            } else {
                FUZZ_CHECK(after.samePosition(done_.back()));
                done_.pop_back();
                undone_.push_back(before);
            }
        } else {
            if (undone_.empty()) {
                FUZZ_CHECK(after.samePosition(before) && after.facing == before.facing);
            } else {
                // The move is made as its command made it, so the figure faces its way, whichever
                // way a blocked command had turned it before the undo.
                PlayState expected = undone_.back();
                expected.facing = after.row < before.row   ? FACING_UP
                                  : after.row > before.row ? FACING_DOWN
                                  : after.col > before.col ? FACING_RIGHT
                                                           : FACING_LEFT;
                FUZZ_CHECK(after.samePosition(expected));
                undone_.pop_back();
                remember(before);
            }
        }
    }

private:
    // Keeps the newest copies only, so that long command strings stay small.
    static constexpr std::size_t kKeptPositions = 64;
    void remember(const PlayState& state) {
        if (done_.size() == kKeptPositions) {
            done_.pop_front();
            ++forgotten_;
        }
        done_.push_back(state);
    }

    GameSession& session_;
    SilentHost& host_;
    std::deque<PlayState> done_;     // the position before each move that can be undone
    std::vector<PlayState> undone_;  // the position after each move taken back, newest last
    std::size_t forgotten_ = 0;      // moves that can be undone older than those in done_
};
