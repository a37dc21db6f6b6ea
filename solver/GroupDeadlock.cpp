#include "solver/GroupDeadlock.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace {
// States a group's search may reach before it is taken for free: groups that are stuck are
// stuck within a handful of pushes.
constexpr std::size_t kBudget = 160;
constexpr std::size_t kMostKnown = std::size_t{1} << 20;
}  // namespace

GroupDeadlock::GroupDeadlock(const Puzzle& puzzle, const PushDistances& distances)
    : puzzle_(puzzle), distances_(distances), near_(static_cast<std::size_t>(puzzle.size()), 0),
      piece_(static_cast<std::size_t>(puzzle.size()), 0), seen_(static_cast<std::size_t>(puzzle.size()), 0) {
    for (int sq = 0; sq < puzzle.size(); ++sq) {
        if (puzzle.wall[static_cast<std::size_t>(sq)]) continue;
        for (int dir = 0; dir < 4; ++dir) {
            const int n = sq + directionOffset(puzzle, dir);
            if (n >= 0 && n < puzzle.size() && puzzle.wall[static_cast<std::size_t>(n)]) near_[static_cast<std::size_t>(sq)] = 1;
        }
    }
}

std::size_t GroupDeadlock::StateHash::operator()(const State& s) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint16_t v : s) h = (h ^ v) * 0xFF51AFD7ED558CCDull;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

// The pushed piece and the pieces touching it, then those touching them, nearest first.
bool GroupDeadlock::gather(const std::vector<std::uint8_t>& trash, int pushedTo) {
    group_.assign(1, pushedTo);
    const int w = puzzle_.width;
    for (std::size_t at = 0; at < group_.size() && group_.size() < kMostPieces; ++at) {
        const int c = group_[at];
        for (const int d : {-w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1}) {
            const int n = c + d;
            if (!trash[static_cast<std::size_t>(n)] || std::find(group_.begin(), group_.end(), n) != group_.end()) continue;
            group_.push_back(n);
            if (group_.size() == kMostPieces) break;
        }
    }
    if (group_.size() < 2) return false;
    bool nearWall = false, offCan = false;
    for (int sq : group_) {
        nearWall |= near_[static_cast<std::size_t>(sq)] != 0;
        offCan |= !puzzle_.can[static_cast<std::size_t>(sq)];
    }
    return nearWall && offCan;
}

// Marks the player's area among walls and the group's pieces; returns its lowest square.
int GroupDeadlock::flood(const State& s) {
    if (++stamp_ == 0) std::fill(seen_.begin(), seen_.end(), 0), stamp_ = 1;
    const int from = s[kMostPieces];
    queue_.assign(1, from);
    seen_[static_cast<std::size_t>(from)] = stamp_;
    int lowest = from;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        for (int dir = 0; dir < 4; ++dir) {
            const int n = queue_[head] + directionOffset(puzzle_, dir);
            const auto i = static_cast<std::size_t>(n);
            if (puzzle_.wall[i] || piece_[i] || seen_[i] == stamp_) continue;
            seen_[i] = stamp_;
            lowest = std::min(lowest, n);
            queue_.push_back(n);
        }
    }
    return lowest;
}

// Best first on the pieces' distances to their nearest cans, within the budget. A state is
// named by its area once it is taken, so the player's square needs one flood per state.
bool GroupDeadlock::solvable(State start, std::size_t pieces) {
    auto nearest = [&](const State& s) {
        std::uint32_t sum = 0;
        for (std::size_t k = 0; k < pieces; ++k) {
            const std::uint16_t* d = distances_.fromSquare(s[k]);
            sum += *std::min_element(d, d + distances_.canCount());
        }
        return sum;
    };
    auto place = [&](const State& s, std::uint8_t value) {
        for (std::size_t k = 0; k < pieces; ++k) piece_[s[k]] = value;
    };
    std::vector<State> states{start};
    std::unordered_map<State, bool, StateHash> visited;
    using Entry = std::pair<std::uint32_t, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({nearest(start), 0});
    while (!open.empty()) {
        const auto [h, index] = open.top();
        open.pop();
        if (h == 0) return true;
        State s = states[index];
        place(s, 1);
        s[kMostPieces] = static_cast<std::uint16_t>(flood(s));
        if (!visited.emplace(s, true).second) {
            place(s, 0);
            continue;
        }
        if (visited.size() > kBudget) {
            place(s, 0);
            return true;
        }
        for (std::size_t k = 0; k < pieces; ++k) {
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(puzzle_, dir), from = s[k], to = from + d;
                const auto ti = static_cast<std::size_t>(to);
                if (seen_[static_cast<std::size_t>(from - d)] != stamp_ || puzzle_.wall[ti] || piece_[ti] || distances_.dead(to))
                    continue;
                State next = s;
                next[k] = static_cast<std::uint16_t>(to);
                for (std::size_t j = k; j > 0 && next[j - 1] > next[j]; --j) std::swap(next[j - 1], next[j]);
                for (std::size_t j = k; j + 1 < pieces && next[j + 1] < next[j]; ++j) std::swap(next[j + 1], next[j]);
                next[kMostPieces] = static_cast<std::uint16_t>(from);
                states.push_back(next);
                open.push({nearest(next), states.size() - 1});
            }
        }
        place(s, 0);
    }
    return false;
}

bool GroupDeadlock::deadlocked(const std::vector<std::uint8_t>& trash, int pushedTo, int player) {
    if (!gather(trash, pushedTo)) return false;
    State start{};
    std::sort(group_.begin(), group_.end());
    for (std::size_t k = 0; k < group_.size(); ++k) start[k] = static_cast<std::uint16_t>(group_[k]);
    start[kMostPieces] = static_cast<std::uint16_t>(player);
    for (int sq : group_) piece_[static_cast<std::size_t>(sq)] = 1;
    start[kMostPieces] = static_cast<std::uint16_t>(flood(start));
    for (int sq : group_) piece_[static_cast<std::size_t>(sq)] = 0;
    if (const auto it = known_.find(start); it != known_.end()) return it->second;
    ++searches_;
    const bool dead = !solvable(start, group_.size());
    if (known_.size() >= kMostKnown) known_.clear();
    known_.emplace(start, dead);
    return dead;
}
