#include "solver/ChildArea.h"

#include <algorithm>
#include <iterator>

ChildArea::ChildArea(const Puzzle& p) : p_(p), walk_(p) {
    for (int dir = 0; dir < 4; ++dir) offsets_[dir] = directionOffset(p, dir);
    const int w = p.width;
    const int ring[8] = {-w, -w + 1, 1, w + 1, w, w - 1, -1, -w - 1};
    std::copy(std::begin(ring), std::end(ring), ring_);
}

bool ChildArea::joinedAround(const std::vector<std::uint8_t>& occupied, int from, int to) const {
    auto free = [&](int sq) {
        const auto i = static_cast<std::size_t>(sq);
        return !p_.wall[i] && (sq == from || !occupied[i]);
    };
    // The free sides in turn, two neighbouring sides joined through the corner between them.
    int sides = 0, joins = 0;
    for (int k = 0; k < 8; k += 2) {
        const bool side = free(to + ring_[k]);
        sides += side;
        joins += side && free(to + ring_[k + 1]) && free(to + ring_[(k + 2) % 8]);
    }
    return sides - joins <= 1;
}

int ChildArea::lowest(const PlayerWalk& parent, const std::vector<std::uint8_t>& occupied, const std::uint16_t* trash,
                      std::size_t pieces, int from, int to, int player) {
    int lowest = parent.lowest();
    if (parent.reached(to)) {
        // The area loses `to`; where the squares around it stay joined, every way through it
        // goes round it, and `from` joins through them.
        if (!joinedAround(occupied, from, to) || (lowest == to && parent.secondLowest() < 0)) {
            walk_.walk(player, trash, pieces, {});
            return walk_.lowest();
        }
        if (lowest == to) lowest = parent.secondLowest();
    }
    lowest = std::min(lowest, from);
    // A region beside `from` is walked with the area and `from` taken for walls, which keeps
    // the walk inside it: nothing else of the board changed.
    bool walled = false;
    for (const int offset : offsets_) {
        const int n = from + offset;
        const auto i = static_cast<std::size_t>(n);
        if (n == to || p_.wall[i] || occupied[i] || parent.reached(n)) continue;
        if (!walled) {
            walled = true;
            walls_.assign(trash, trash + pieces);
            walls_.push_back(static_cast<std::uint16_t>(from));
        } else if (walk_.reached(n)) {
            continue;
        }
        walk_.walk(n, walls_.data(), walls_.size(), {});
        lowest = std::min(lowest, walk_.lowest());
    }
    return lowest;
}
