#include "solver/Deadlock.h"

DeadlockCheck::DeadlockCheck(const Puzzle& puzzle, const PushDistances& distances)
    : puzzle_(puzzle), distances_(distances), assumedWall_(static_cast<std::size_t>(puzzle.size()), 0) {}

bool DeadlockCheck::solid(int sq, const std::vector<std::uint8_t>& trash) const {
    const auto i = static_cast<std::size_t>(sq);
    return puzzle_.wall[i] || trash[i];
}

// A piece cannot move along an axis when either neighbour on it is a wall (it blocks the push one
// way and the player's stand the other), when both neighbours are dead, or when a neighbour is a
// piece that is itself frozen while this one stays put.
bool DeadlockCheck::blockedAlong(int sq, int offset, const std::vector<std::uint8_t>& trash) {
    const int a = sq - offset, b = sq + offset;
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    if (puzzle_.wall[ia] || puzzle_.wall[ib] || assumedWall_[ia] || assumedWall_[ib]) return true;
    if (distances_.dead(a) && distances_.dead(b)) return true;
    if (trash[ia] && frozen(a, trash)) return true;
    if (trash[ib] && frozen(b, trash)) return true;
    return false;
}

bool DeadlockCheck::frozen(int sq, const std::vector<std::uint8_t>& trash) {
    const std::size_t keep = frozenPieces_.size();
    assumedWall_[static_cast<std::size_t>(sq)] = 1;
    const bool result = blockedAlong(sq, 1, trash) && blockedAlong(sq, puzzle_.width, trash);
    assumedWall_[static_cast<std::size_t>(sq)] = 0;
    if (result) frozenPieces_.push_back(sq);
    else frozenPieces_.resize(keep);
    return result;
}

bool DeadlockCheck::deadlocked(const std::vector<std::uint8_t>& trash, int pushedTo) {
    auto offCan = [&](int sq) { return !puzzle_.can[static_cast<std::size_t>(sq)]; };
    // Any 2×2 block of walls and trash is fixed for good.
    const int w = puzzle_.width;
    for (const int corner : {pushedTo, pushedTo - 1, pushedTo - w, pushedTo - w - 1}) {
        const int block[4] = {corner, corner + 1, corner + w, corner + w + 1};
        bool full = true, loose = false;
        for (int sq : block) {
            if (!solid(sq, trash)) full = false;
            else if (trash[static_cast<std::size_t>(sq)] && offCan(sq)) loose = true;
        }
        if (full && loose) return true;
    }
    frozenPieces_.clear();
    if (!frozen(pushedTo, trash)) return false;
    for (int sq : frozenPieces_) {
        if (offCan(sq)) return true;
    }
    return false;
}
