#pragma once

#include <cstdint>

// Which way the figure looks; the values are those the tiles and the direction commands use.
constexpr std::uint16_t FACING_LEFT = 1;
constexpr std::uint16_t FACING_RIGHT = 2;
constexpr std::uint16_t FACING_UP = 3;
constexpr std::uint16_t FACING_DOWN = 4;
