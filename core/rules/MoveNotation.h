#pragma once

#include "core/rules/Board.h"
#include "core/rules/MoveHistory.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Moves written in the common notation players share: one letter a move, `u d r l` for a step
// and `U D R L` for a push, read in the order they were made.
struct NotedMove {
    std::uint8_t direction = 0;  // as MoveHistory numbers them: 0 up, 1 down, 2 right, 3 left
    bool push = false;

    bool operator==(const NotedMove&) const = default;
};

char moveLetter(NotedMove move);
// The moves of `text`; whitespace between them is allowed (a long solution may be wrapped).
// Nothing for any other character, so a misread solution is never played in part.
std::optional<std::vector<NotedMove>> parseNotation(std::string_view text);
// The moves made since the history began, as notation; the moves taken back are not in it.
std::string notationOf(const MoveHistory& history);

// What a move would do from (row, col) on `board`, by the same rules the game plays.
enum class MoveFit { blocked, step, push };
MoveFit moveFit(const Board& board, int row, int col, std::uint8_t direction);
// True when `move` can be made as written: a step onto a free square, a push of a piece onto one.
bool fits(const Board& board, int row, int col, NotedMove move);

// Where a replay of moves on a copy of a board got to.
struct ReplayResult {
    std::size_t made = 0;        // the moves made before the first that did not fit, or all
    bool allFit = false;         // every move was made as written
    std::optional<std::size_t> completedAfter;  // moves made when no loose trash was left first
};
// Plays `moves` on a copy of `board` from the figure's square (row, col); `board` is not changed.
// Stops at the first move that does not fit and where the level is first complete, as the game
// would. Without a board, or when the copy cannot be made, nothing is made.
ReplayResult replayMoves(const Board& board, int row, int col, std::span<const NotedMove> moves);
// True when `notation` solves the level from (row, col): every move fits and the last one, and
// no move before it, leaves no trash off a can.
bool solves(const Board& board, int row, int col, std::string_view notation);
