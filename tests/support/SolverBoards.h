#pragma once

#include "solver/Puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Boards for the search drawn in our letters, one row a line.
inline std::vector<std::string> lines(const std::string& drawing) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at <= drawing.size();) {
        const std::size_t end = std::min(drawing.find('\n', at), drawing.size());
        out.push_back(drawing.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

inline Puzzle puzzleOf(const std::string& drawing) {
    const auto p = puzzleFromDrawingRows(lines(drawing));
    EXPECT_TRUE(p.has_value());
    return p.value_or(Puzzle{});
}

// The squares of `trash` marked, as the searches mark the pieces of a position.
inline std::vector<std::uint8_t> occupiedBy(const Puzzle& p, const std::vector<std::uint16_t>& trash) {
    std::vector<std::uint8_t> occupied(static_cast<std::size_t>(p.size()), 0);
    for (const std::uint16_t sq : trash) occupied[sq] = 1;
    return occupied;
}

// Open enough that neither search ends within a few hundred positions, and the shortest not
// before its memory runs out.
inline constexpr const char* kWideRoom = "XXXXXXXXXXXXXX\n"
                                         "XC   C   C  CX\n"
                                         "X  T    T T  X\n"
                                         "X   T  M     X\n"
                                         "X      T  T  X\n"
                                         "X  T    T    X\n"
                                         "XC   C  C   CX\n"
                                         "XXXXXXXXXXXXXX";

// The library's table of small boards: traps, pieces in each other's way, unsolvable ones
// (tests/solver/Solver_test.cpp).
std::vector<std::string> solverBoardTable();
