#include "solver/MatchingCache.h"

#include <algorithm>
#include <cstring>

std::uint64_t MatchingCache::bytes() const { return slots_.size() * sizeof(int); }

std::uint64_t MatchingCache::hash(const std::uint16_t* trash) const {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (std::size_t k = 0; k < rows_; ++k) h = (h ^ trash[k]) * 0xFF51AFD7ED558CCDull;
    return (h ^ h >> 31) | 1;
}

void MatchingCache::put(const std::uint16_t* trash, const std::uint16_t* sortedRow, const int* u, const int* v,
                        const int* match) {
    if (rows_ == 0) return;
    const std::size_t n = rows_;
    if (slots_.empty()) {
        slotInts_ = 2 + 4 * n;
        std::size_t slots = kMostSlots;
        while (slots > 1 && slots * slotInts_ * sizeof(int) > mostBytes_) slots /= 2;
        mask_ = slots - 1;
        slots_.assign(slots * slotInts_, 0);
    }
    const std::uint64_t h = hash(trash);
    int* const at = slots_.data() + (h & mask_) * slotInts_;
    std::memcpy(at, &h, sizeof h);
    int* const squares = at + 2;
    int* const keptU = squares + n;
    std::copy(trash, trash + n, squares);
    for (std::size_t j = 1; j <= n; ++j) {
        const auto row = static_cast<std::size_t>(match[j]);
        const std::uint16_t sorted = sortedRow[row - 1];
        keptU[sorted] = u[row];
        keptU[n + j - 1] = v[j];
        keptU[2 * n + j - 1] = sorted + 1;
    }
}

bool MatchingCache::get(const std::uint16_t* trash, int* u, int* v, int* match) const {
    if (slots_.empty()) return false;
    const std::uint64_t h = hash(trash);
    const std::size_t n = rows_;
    const int* const at = slots_.data() + (h & mask_) * slotInts_;
    std::uint64_t kept = 0;
    std::memcpy(&kept, at, sizeof kept);
    const int* const squares = at + 2;
    if (kept != h || !std::equal(trash, trash + n, squares)) return false;
    const int* const keptU = squares + n;
    u[0] = v[0] = match[0] = 0;
    std::copy(keptU, keptU + n, u + 1);
    std::copy(keptU + n, keptU + 2 * n, v + 1);
    std::copy(keptU + 2 * n, keptU + 3 * n, match + 1);
    return true;
}

bool MatchingCache::restore(const std::uint16_t* trash, const std::vector<int>& cost, Matching& matching) {
    const std::size_t n = rows_ + 1;
    solution_.resize(3 * n);
    if (!get(trash, solution_.data(), solution_.data() + n, solution_.data() + 2 * n)) return false;
    matching.keepSolved(cost, static_cast<int>(rows_), solution_.data());
    return true;
}

void MatchingCache::putLast(const std::uint16_t* child, std::size_t row, int to, const Matching& matching) {
    // The other rows keep their order around the moved one's new place.
    const auto moved = static_cast<std::size_t>(std::lower_bound(child, child + rows_, to) - child);
    sortedRow_.resize(rows_);
    for (std::size_t i = 0; i < rows_; ++i) {
        const std::size_t others = i - (i > row ? 1 : 0);
        sortedRow_[i] = static_cast<std::uint16_t>(i == row ? moved : others + (others >= moved ? 1 : 0));
    }
    const int* s = matching.lastSolution();
    const std::size_t n = rows_ + 1;
    put(child, sortedRow_.data(), s, s + n, s + 2 * n);
}
