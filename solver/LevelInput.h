#pragma once

#include "solver/Puzzle.h"

#include <cstddef>
#include <optional>
#include <string>

// The most bytes of a text level file the solver reads: far more than the largest board it takes
// needs, comments and all.
constexpr std::size_t kMaxTextLevelBytes = std::size_t{16} << 20;

// The bytes of a text level file; refused unless it is a regular file (checked on the opened
// file, so a FIFO cannot hang the open or the read) of at most kMaxTextLevelBytes.
std::optional<std::string> readTextLevelFile(const std::string& path, std::string* error = nullptr);

// Level `number` (1..50) of a level data file. Reads the one offset of the table and that one
// record; its counts are checked against the file's size and the solver's board limit before
// anything is allocated. Counts are read as the game reads them (the low 16 bits, 1..32767).
// When the level cannot be read and the file's table of 50 levels is cut short or points beyond
// its end, the file is refused as "not a level data file", with "it holds text" when it does.
std::optional<Puzzle> puzzleFromLevelDataFile(const std::string& path, int number, std::string* error = nullptr);
