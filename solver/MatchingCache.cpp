#include "solver/MatchingCache.h"

#include <algorithm>

std::uint64_t MatchingCache::bytes() const {
    return hashes_.size() * sizeof(std::uint64_t) + squares_.size() * sizeof(std::uint16_t) +
           solutions_.size() * sizeof(int);
}

std::uint64_t MatchingCache::hash(const std::uint16_t* trash) const {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (std::size_t k = 0; k < rows_; ++k) h = (h ^ trash[k]) * 0xFF51AFD7ED558CCDull;
    return (h ^ h >> 31) | 1;
}

void MatchingCache::put(const std::uint16_t* trash, const std::uint16_t* rowSquare, const int* u, const int* v,
                        const int* match) {
    if (rows_ == 0) return;
    const std::size_t n = rows_;
    if (hashes_.empty()) {
        std::size_t slots = kMostSlots;
        while (slots > 1 && slots * (sizeof(std::uint64_t) + n * (sizeof(std::uint16_t) + 3 * sizeof(int))) > kMostBytes)
            slots /= 2;
        mask_ = slots - 1;
        hashes_.assign(slots, 0);
        squares_.assign(slots * n, 0);
        solutions_.assign(slots * n * 3, 0);
    }
    const std::uint64_t h = hash(trash);
    const std::size_t slot = h & mask_;
    hashes_[slot] = h;
    std::copy(trash, trash + n, squares_.begin() + static_cast<std::ptrdiff_t>(slot * n));
    int* const at = solutions_.data() + slot * n * 3;
    for (std::size_t j = 1; j <= n; ++j) {
        const auto row = static_cast<std::size_t>(match[j]);
        const auto sorted = static_cast<std::size_t>(std::lower_bound(trash, trash + n, rowSquare[row - 1]) - trash);
        at[sorted] = u[row];
        at[n + j - 1] = v[j];
        at[2 * n + j - 1] = static_cast<int>(sorted) + 1;
    }
}

bool MatchingCache::get(const std::uint16_t* trash, int* u, int* v, int* match) const {
    if (hashes_.empty()) return false;
    const std::uint64_t h = hash(trash);
    const std::size_t slot = h & mask_, n = rows_;
    const std::uint16_t* kept = squares_.data() + slot * n;
    if (hashes_[slot] != h || !std::equal(trash, trash + n, kept)) return false;
    const int* const at = solutions_.data() + slot * n * 3;
    u[0] = v[0] = match[0] = 0;
    std::copy(at, at + n, u + 1);
    std::copy(at + n, at + 2 * n, v + 1);
    std::copy(at + 2 * n, at + 3 * n, match + 1);
    return true;
}

bool MatchingCache::restore(const std::uint16_t* trash, const std::vector<int>& cost, Matching& matching) {
    const std::size_t n = rows_ + 1;
    solution_.resize(3 * n);
    if (!get(trash, solution_.data(), solution_.data() + n, solution_.data() + 2 * n)) return false;
    matching.keepSolved(cost, static_cast<int>(rows_), solution_.data());
    return true;
}

void MatchingCache::putLast(const std::uint16_t* child, const std::uint16_t* parent, std::size_t row, int to,
                            const Matching& matching) {
    rowSquare_.assign(parent, parent + rows_);
    rowSquare_[row] = static_cast<std::uint16_t>(to);
    const int* s = matching.lastSolution();
    const std::size_t n = rows_ + 1;
    put(child, rowSquare_.data(), s, s + n, s + 2 * n);
}
