#pragma once

#include "core/rules/Board.h"
#include "formats/CollectionFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Where the level in play came from. Built-in levels keep their best scores in the score file;
// levels from files keep theirs in the record file, by content key.
enum class LevelSource { builtIn, textFile, collection };

struct PlayedLevel {
    LevelSource source = LevelSource::builtIn;
    std::uint64_t recordKey = 0;  // content key of a text or collection level, taken at its load
    std::string fileName;         // the last part of the file's path
    std::shared_ptr<const LevelCollection> collection;  // while a collection level is in play
    std::size_t index = 0;        // 0-based, into collection->levels
    std::int32_t movesAtLoad = 0; // a text level goes on counting the moves of the game before it

    // The moves made on this level since its load: what its own record holds.
    std::int32_t movesOnLevel(std::int32_t moves) const { return moves - movesAtLoad; }

    bool inCollection() const { return source == LevelSource::collection && collection != nullptr; }
};

// Where the levels in play were opened from, so that the next start can open them again. Kept
// beside `played`, which every level of a collection replaces: the file stays the same.
struct LevelOrigin {
    LevelSource source = LevelSource::builtIn;
    std::string path;  // the level file's full path; empty for built-in levels and pasted text
    std::shared_ptr<const std::string> pastedText;  // the text pasted, while pasted levels are in play

    bool pasted() const { return pastedText != nullptr; }
};

// The key of a level's content: its size and every square as loaded, hashed (64-bit FNV-1a).
// Equal boards give equal keys, whatever file or name they came from.
std::uint64_t levelContentKey(const Board& board);
// The same key from a level's size and its cell words (as a collection holds them), without
// making its board.
std::uint64_t levelContentKey(std::uint16_t rows, std::uint16_t columns, const std::uint8_t* words);
