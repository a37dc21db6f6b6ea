#include "solver/FixedCans.h"

#include <algorithm>

namespace search {

namespace {

constexpr std::size_t kMostSlots = 256;

}  // namespace

FixedCans::FixedCans(const Puzzle& p, DeadlockCheck& freeze, std::uint64_t maxBytes)
    : p_(p), freeze_(freeze), wall_(p.wall) {
    for (int sq = 0; sq < p.size(); ++sq) {
        if (p.can[static_cast<std::size_t>(sq)] && !p.wall[static_cast<std::size_t>(sq)]) cans_.push_back(sq);
    }
    // A goal a bit: past 64 goals the test stays off.
    if (cans_.size() > 64 || cans_.empty()) return;
    const std::uint64_t perSlot = p.wall.size() * sizeof(std::uint64_t) + 128;
    cache_.resize(std::min<std::size_t>(static_cast<std::size_t>(maxBytes / perSlot), kMostSlots));
    if (cache_.empty()) return;
    bytes_ = cache_.size() * sizeof(Board);
    goalOf_.assign(cans_.size(), -1);
    side_.assign(p.wall.size(), 0);
    visited_.assign(cans_.size(), 0);
}

const FixedCans::Board& FixedCans::board() {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const std::uint16_t sq : fixed_) h = (h ^ sq) * 0x100000001B3ull;
    h = (h ^ static_cast<std::uint64_t>(sideKey_)) * 0x100000001B3ull;
    Board& b = cache_[(h ^ h >> 32) % cache_.size()];
    if (b.side == sideKey_ && b.fixed == fixed_) return b;
    auto held = [&b] {
        return b.fixed.capacity() * sizeof(std::uint16_t) + b.reach.capacity() * sizeof(std::uint64_t);
    };
    const std::uint64_t before = held();
    b.fixed = fixed_;
    b.side = sideKey_;
    b.reach.assign(p_.wall.size(), 0);
    bytes_ += held() - before;
    // Backwards from each free goal, as PushDistances: a box at `from` reaches `from` + d when
    // the player may stand at `from` - d, on its side.
    for (std::size_t k = 0; k < cans_.size(); ++k) {
        if (wall_[static_cast<std::size_t>(cans_[k])]) continue;
        const std::uint64_t bit = std::uint64_t{1} << k;
        queue_.assign(1, cans_[k]);
        b.reach[static_cast<std::size_t>(cans_[k])] |= bit;
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int to = queue_[head];
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p_, dir);
                const auto from = static_cast<std::size_t>(to - d), stand = static_cast<std::size_t>(to - 2 * d);
                if (wall_[from] || side_[stand] != sideStamp_ || (b.reach[from] & bit)) continue;
                b.reach[from] |= bit;
                queue_.push_back(to - d);
            }
        }
    }
    return b;
}

bool FixedCans::augment(std::size_t row, std::uint32_t stamp) {
    for (std::uint64_t goals = rows_[row]; goals; goals &= goals - 1) {
        const auto k = static_cast<std::size_t>(__builtin_ctzll(goals));
        if (visited_[k] == stamp) continue;
        visited_[k] = stamp;
        if (goalOf_[k] < 0 || augment(static_cast<std::size_t>(goalOf_[k]), stamp)) {
            goalOf_[k] = static_cast<int>(row);
            return true;
        }
    }
    return false;
}

bool FixedCans::matched(const Board& b, const std::uint16_t* trash, std::size_t pieces) {
    rows_.clear();
    for (std::size_t i = 0; i < pieces; ++i) {
        if (std::binary_search(fixed_.begin(), fixed_.end(), trash[i])) continue;
        const std::uint64_t goals = b.reach[trash[i]];
        if (goals == 0) return false;
        rows_.push_back(goals);
    }
    std::fill(goalOf_.begin(), goalOf_.end(), -1);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (++stamp_ == 0) std::fill(visited_.begin(), visited_.end(), 0), stamp_ = 1;
        if (!augment(row, stamp_)) return false;
    }
    return true;
}

bool FixedCans::dead(const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint8_t>& occupied,
                     int player) {
    if (cache_.empty()) return false;
    fixed_.clear();
    for (std::size_t i = 0; i < pieces; ++i) {
        if (p_.can[trash[i]] && freeze_.fixed(occupied, trash[i])) fixed_.push_back(trash[i]);
    }
    if (fixed_.empty()) return false;
    for (const std::uint16_t sq : fixed_) wall_[sq] = 1;
    // Walls and frozen boxes stay: the player never leaves its side of them, and a box off it is
    // never pushed again.
    if (++sideStamp_ == 0) std::fill(side_.begin(), side_.end(), 0), sideStamp_ = 1;
    sideKey_ = player;
    queue_.assign(1, player);
    side_[static_cast<std::size_t>(player)] = sideStamp_;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        for (int dir = 0; dir < 4; ++dir) {
            const int n = queue_[head] + directionOffset(p_, dir);
            const auto i = static_cast<std::size_t>(n);
            if (wall_[i] || side_[i] == sideStamp_) continue;
            side_[i] = sideStamp_;
            sideKey_ = std::min(sideKey_, n);
            queue_.push_back(n);
        }
    }
    bool shut = false;
    const std::size_t frozen = fixed_.size();
    for (std::size_t i = 0; i < pieces && !shut; ++i) {
        if (side_[trash[i]] == sideStamp_) continue;
        if (p_.can[trash[i]]) {
            if (!std::binary_search(fixed_.begin(), fixed_.begin() + static_cast<std::ptrdiff_t>(frozen), trash[i]))
                fixed_.push_back(trash[i]);
        } else {
            shut = true;
        }
    }
    std::sort(fixed_.begin(), fixed_.end());
    if (!shut && fixed_.size() < pieces) shut = !matched(board(), trash, pieces);
    for (const std::uint16_t sq : fixed_) wall_[sq] = p_.wall[sq];
    return shut;
}

}  // namespace search
