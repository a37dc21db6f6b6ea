#include "tools/solver/PlayerWalk.h"

#include <algorithm>

PlayerWalk::PlayerWalk(const Puzzle& p)
    : p_(p), seen_(static_cast<std::size_t>(p.size()), 0), want_(seen_.size(), 0), steps_(seen_.size(), 0),
      queue_(seen_.size(), 0) {
    for (int dir = 0; dir < 4; ++dir) offsets_[dir] = directionOffset(p, dir);
}

void PlayerWalk::nextStamp(std::vector<std::uint32_t>& marks, std::uint32_t& stamp) {
    if (++stamp == 0) {
        std::fill(marks.begin(), marks.end(), 0);
        stamp = 1;
    }
}

int PlayerWalk::run(int start, const std::vector<std::uint8_t>& occupied, const std::vector<std::uint16_t>& wanted,
                    bool first) {
    nextStamp(seen_, stamp_);
    nextStamp(want_, wantStamp_);
    std::size_t left = 0;
    for (std::uint16_t sq : wanted) {
        if (want_[sq] != wantStamp_) want_[sq] = wantStamp_, ++left;
    }
    const bool all = wanted.empty();
    const auto s = static_cast<std::size_t>(start);
    seen_[s] = stamp_;
    steps_[s] = 0;
    lowest_ = start;
    if (!all && want_[s] == wantStamp_ && (first || --left == 0)) return 0;
    std::size_t head = 0, tail = 0;
    queue_[tail++] = static_cast<std::uint16_t>(start);
    const std::uint8_t* wall = p_.wall.data();
    const std::uint8_t* occ = occupied.data();
    while (head < tail) {
        const int sq = queue_[head++];
        const auto nextSteps = static_cast<std::uint16_t>(steps_[static_cast<std::size_t>(sq)] + 1);
        for (int dir = 0; dir < 4; ++dir) {
            const auto n = static_cast<std::size_t>(sq + offsets_[dir]);
            if (wall[n] | occ[n] || seen_[n] == stamp_) continue;
            seen_[n] = stamp_;
            steps_[n] = nextSteps;
            queue_[tail++] = static_cast<std::uint16_t>(n);
            lowest_ = std::min(lowest_, static_cast<int>(n));
            if (!all && want_[n] == wantStamp_ && (first || --left == 0)) return nextSteps;
        }
    }
    return -1;
}
