#pragma once

#include "core/rules/Cell.h"

#include <cstddef>
#include <memory>

using CellArray = std::unique_ptr<Cell[]>;

// No real level comes near this; a larger record is refused as if it could not be allocated.
constexpr std::size_t kMaxCells = 16'000'000;

// A zero-filled array of `count` cells, or null when count exceeds `limit` or memory runs out.
CellArray allocateCells(std::size_t count, std::size_t limit = kMaxCells);
