#pragma once

#include <cstdint>
#include <vector>

struct MarkedSquare {
    int row = 0;
    int col = 0;
    bool operator==(const MarkedSquare&) const = default;
};

// What the solver's help draws over the board: the hinted walk and push, and the pieces a lost
// position can no longer bring home. Cleared by every move and every board put in play.
struct AssistMarks {
    std::vector<MarkedSquare> walk;  // the squares the figure walks to the push, in order
    MarkedSquare piece{-1, -1};      // the piece to push; row -1 when no hint shows
    std::uint8_t pushDirection = 0;  // as MoveHistory numbers directions: 0 up, 1 down, 2 right, 3 left
    std::vector<MarkedSquare> deadPieces;  // pieces that can reach no can any more
    bool boardLost = false;                // lost, and no single piece to blame

    bool hintShown() const { return piece.row >= 0; }
    bool lostShown() const { return boardLost || !deadPieces.empty(); }
};
