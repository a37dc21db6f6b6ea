#pragma once

#include "solver/PlayerWalk.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

// The player's area after one push or pull, named by its lowest square, from the area before
// it: a move leaves the area as it was but beside the two squares it changes, as most do, and
// then the lowest square is known without a walk. The square the piece left joins the area to
// any region beside it, which alone is walked; where the square it fills may cut the area in
// two, the whole new area is.
class ChildArea {
public:
    explicit ChildArea(const Puzzle& puzzle);

    // `parent` has walked the whole area of a position from a square that is not wall,
    // `occupied` marking its pieces; the child is that position with the piece on `from` moved
    // to the neighbouring `to`, its pieces `trash` (`pieces` of them), the player on `player`,
    // a square of the child's area. The lowest square of that area.
    int lowest(const PlayerWalk& parent, const std::vector<std::uint8_t>& occupied, const std::uint16_t* trash,
               std::size_t pieces, int from, int to, int player);

private:
    // Whether the free squares beside `to` stay joined around it once it fills and `from` empties.
    bool joinedAround(const std::vector<std::uint8_t>& occupied, int from, int to) const;

    const Puzzle& p_;
    int offsets_[4];
    int ring_[8];  // the squares around one, in turn from above
    PlayerWalk walk_;
    std::vector<std::uint16_t> walls_;  // a child's pieces and the square its piece left
};
