#pragma once

#include "core/rules/CellArray.h"

#include <cstdint>

// The position kept by Save Position. It belongs to the board it was taken from and has its size;
// null cells means nothing is saved.
struct SavedPosition {
    CellArray cells;
    std::int16_t playerRow = 0;
    std::int16_t playerCol = 0;
    std::int32_t moves = 0;
    std::int32_t pushes = 0;

    bool present() const { return cells != nullptr; }
};
