#pragma once

#include "solver/Matching.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Optimal matchings of square tables (pieces × cans) by the pieces' squares, the last of each
// slot kept. A position is bound when it is found, as one row changed from its parent's matching,
// and expanded soon after when it looks best: its parent's solution then restores its own at once
// instead of solving again.
class MatchingCache {
public:
    // At most `mostBytes` held, and never more than the cache is worth.
    explicit MatchingCache(std::size_t rows, std::uint64_t mostBytes = kMostBytes)
        : rows_(rows), mostBytes_(std::min<std::uint64_t>(mostBytes, kMostBytes)) {}

    // Held once the first solution is put.
    std::uint64_t bytes() const;

    // `trash` ascending; `sortedRow` the place in it of each row of the solution (u per row, v
    // and match per column, all 1-based as Matching keeps them).
    void put(const std::uint16_t* trash, const std::uint16_t* sortedRow, const int* u, const int* v, const int* match);
    // The solution kept for `trash` with rows in its ascending order; false when none is.
    bool get(const std::uint16_t* trash, int* u, int* v, int* match) const;

    // `matching` keeps `cost`, the table of `trash` (ascending), from the solution kept for it;
    // false when none is.
    bool restore(const std::uint16_t* trash, const std::vector<int>& cost, Matching& matching);
    // Puts the optimum of matching's last withRow, whose rows were a position's pieces ascending:
    // `child` (ascending) is that position with the piece of row `row` moved to `to`.
    void putLast(const std::uint16_t* child, std::size_t row, int to, const Matching& matching);

private:
    // The best-looking position is often one found some thousands of expansions before.
    static constexpr std::size_t kMostSlots = 1 << 16, kMostBytes = std::size_t{32} << 20;
    std::uint64_t hash(const std::uint16_t* trash) const;

    std::size_t rows_;
    std::uint64_t mostBytes_;
    std::size_t mask_ = 0, slotInts_ = 0;
    // Per slot, together so that one look costs few cache lines: the hash (0: empty), the
    // squares, u by row, v and match by column.
    std::vector<int> slots_;
    std::vector<int> solution_;
    std::vector<std::uint16_t> sortedRow_;
};
