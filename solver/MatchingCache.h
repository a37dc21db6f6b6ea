#pragma once

#include <cstdint>
#include <vector>

// Optimal matchings of square tables (pieces × cans) by the pieces' squares, the last of each
// slot kept. A position is bound when it is found, as one row changed from its parent's matching,
// and expanded soon after when it looks best: its parent's solution then restores its own at once
// instead of solving again. Rows are stored by square, so the caller's order of rows may differ
// from the pieces' ascending order the slot is found by.
class MatchingCache {
public:
    explicit MatchingCache(std::size_t rows);

    // `trash` ascending; `rowSquare` the square of each row of the solution (u per row, v and
    // match per column, all 1-based as Matching keeps them).
    void put(const std::uint16_t* trash, const std::uint16_t* rowSquare, const int* u, const int* v, const int* match);
    // The solution kept for `trash` with rows in its ascending order; false when none is.
    bool get(const std::uint16_t* trash, int* u, int* v, int* match) const;

private:
    static constexpr std::size_t kSlots = 1 << 12;
    std::uint64_t hash(const std::uint16_t* trash) const;

    std::size_t rows_;
    std::vector<std::uint64_t> hashes_;  // 0: empty
    std::vector<std::uint16_t> squares_;
    std::vector<int> solutions_;  // per slot: u by row, then v and match by column
};
