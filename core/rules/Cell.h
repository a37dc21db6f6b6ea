#pragma once

#include <cstdint>

// One square of the board. Each flag holds 0 or 1; combinations are kept as the level gives them.
struct Cell {
    std::int32_t wall = 0;
    std::int32_t trash = 0;
    std::int32_t player = 0;
    std::int32_t can = 0;
    std::int32_t background = 0;
};

constexpr bool operator==(const Cell& a, const Cell& b) {
    return a.wall == b.wall && a.trash == b.trash && a.player == b.player && a.can == b.can &&
           a.background == b.background;
}
