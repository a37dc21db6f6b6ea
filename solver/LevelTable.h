#pragma once

#include "formats/LevelDrawing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of the table of shipped levels, as the solver measured it.
struct LevelTableRow {
    int level = 0;  // 1-based
    std::string title;
    int rows = 0;
    int columns = 0;
    int pieces = 0;
    int moves = 0;   // fewest moves of any solution
    int pushes = 0;  // fewest pushes among the solutions of that many moves
    std::uint64_t expanded = 0;  // not written to the table
};

// Solves the drawing; nothing when it cannot be read or has no solution.
std::optional<LevelTableRow> measureLevel(const LevelDrawing& level, int number);

// Tab-separated, one header line starting with '#'.
std::string formatLevelTable(const std::vector<LevelTableRow>& rows);
std::vector<LevelTableRow> parseLevelTable(std::string_view text);
