#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The proven shortest solution of each shipped built-in level: the fewest moves, and the fewest
// pushes among the solutions of that many moves.
struct ShippedOptimum {
    std::uint16_t level = 0;     // 1..50
    std::uint64_t content = 0;   // the level's content key, as the shipped level data file holds it
    std::uint32_t moves = 0;
    std::uint32_t pushes = 0;
};

// The optimum of built-in level `level` (1..50) when the level in the data file is the shipped one.
std::optional<ShippedOptimum> shippedOptimum(std::uint16_t level, std::uint64_t content);
std::span<const ShippedOptimum> shippedOptima();
