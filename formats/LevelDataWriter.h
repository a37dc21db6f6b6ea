#pragma once

#include "formats/LevelDrawing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One record of a level data file as stored: counts as 32-bit words and one cell word a square.
struct LevelRecord {
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    std::vector<std::uint16_t> words;  // row-major
};

constexpr std::size_t kLevelTableSize = 50;

LevelRecord recordFromDrawing(const LevelDrawing& drawing);
LevelDrawing drawingFromRecord(const LevelRecord& record);

// The bytes of a level data file holding `records` as levels 0.. in order (at most 50). Table
// entries of absent levels point at the end of the file, so loading one fails.
std::vector<std::uint8_t> encodeLevelDataFile(const std::vector<LevelRecord>& records,
                                              std::uint32_t header = 0x58425253);

// The records of a level data file; a level whose record cannot be read whole is absent.
std::vector<std::optional<LevelRecord>> decodeLevelDataFile(const std::vector<std::uint8_t>& bytes);

bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);
