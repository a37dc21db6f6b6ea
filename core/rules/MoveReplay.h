#pragma once

#include "core/rules/Board.h"
#include "core/rules/MoveHistory.h"
#include "core/rules/MoveNotation.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// What a move would do from (row, col) on `board`, by the same rules the game plays: nothing,
// because a wall (or the board's edge) is ahead or because the piece ahead cannot move on; a
// step; or a push.
enum class MoveFit { wall, stuckPiece, step, push };
constexpr bool blocked(MoveFit fit) { return fit == MoveFit::wall || fit == MoveFit::stuckPiece; }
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

// A board as it was before every move of `history` was made, from `board` as they left it with
// the figure on (row, col): each move taken back on a copy. Nothing without a board, when the
// copy cannot be made, or when the history does not fit the board.
struct StartingPosition {
    Board board;
    int row = 0;
    int col = 0;
};
std::optional<StartingPosition> positionBefore(const Board& board, int row, int col, const MoveHistory& history);
