#pragma once

#include "solver/Matching.h"

#include <cstdint>
#include <vector>

// Optimal matchings of square tables (pieces × cans) by the pieces' squares, the last of each
// slot kept. A position is bound when it is found, as one row changed from its parent's matching,
// and expanded soon after when it looks best: its parent's solution then restores its own at once
// instead of solving again. Rows are stored by square, so the caller's order of rows may differ
// from the pieces' ascending order the slot is found by.
class MatchingCache {
public:
    explicit MatchingCache(std::size_t rows) : rows_(rows) {}

    // Held once the first solution is put.
    std::uint64_t bytes() const;

    // `trash` ascending; `rowSquare` the square of each row of the solution (u per row, v and
    // match per column, all 1-based as Matching keeps them).
    void put(const std::uint16_t* trash, const std::uint16_t* rowSquare, const int* u, const int* v, const int* match);
    // The solution kept for `trash` with rows in its ascending order; false when none is.
    bool get(const std::uint16_t* trash, int* u, int* v, int* match) const;

    // `matching` keeps `cost`, the table of `trash` (ascending), from the solution kept for it;
    // false when none is.
    bool restore(const std::uint16_t* trash, const std::vector<int>& cost, Matching& matching);
    // Puts the optimum of matching's last withRow: `child` (ascending) is `parent` with the piece
    // of that row moved to `to`.
    void putLast(const std::uint16_t* child, const std::uint16_t* parent, std::size_t row, int to,
                 const Matching& matching);

private:
    // The best-looking position is often one found some thousands of expansions before.
    static constexpr std::size_t kMostSlots = 1 << 16, kMostBytes = std::size_t{32} << 20;
    std::uint64_t hash(const std::uint16_t* trash) const;

    std::size_t rows_;
    std::size_t mask_ = 0;
    std::vector<std::uint64_t> hashes_;  // 0: empty
    std::vector<std::uint16_t> squares_;
    std::vector<int> solutions_;  // per slot: u by row, then v and match by column
    std::vector<int> solution_;
    std::vector<std::uint16_t> rowSquare_;
};
