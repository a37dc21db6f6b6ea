#pragma once

#include "solver/PushDistances.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

// Positions that can never be completed, recognised around the piece of trash just pushed.
// Only patterns that are certain are reported: the search stays exact.
class DeadlockCheck {
public:
    DeadlockCheck(const Puzzle& puzzle, const PushDistances& distances);

    // `trash` marks every square holding trash (1), the pushed piece already at `pushedTo`.
    bool deadlocked(const std::vector<std::uint8_t>& trash, int pushedTo);
    // Whether the piece on `sq` can never be pushed again without a deadlock (`trash` as above).
    bool fixed(const std::vector<std::uint8_t>& trash, int sq) {
        frozenPieces_.clear();
        return frozen(sq, trash);
    }

private:
    bool frozen(int sq, const std::vector<std::uint8_t>& trash);
    bool blockedAlong(int sq, int offset, const std::vector<std::uint8_t>& trash);
    bool solid(int sq, const std::vector<std::uint8_t>& trash) const;

    const Puzzle& puzzle_;
    const PushDistances& distances_;
    std::vector<std::uint8_t> assumedWall_;  // pieces taken as fixed while their freeze is tried
    std::vector<int> frozenPieces_;          // the pieces a successful freeze proof rests on
};
