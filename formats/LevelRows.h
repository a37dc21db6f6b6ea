#pragma once

#include "core/text/Localised.h"
#include "formats/CollectionFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the levels of one file may take, in bytes: the text is held beside them, so the reader as
// a whole stays within four times the file (or kMinReadBudget for a small one).
class ReadBudget {
public:
    explicit ReadBudget(std::size_t textBytes);
    // Takes `bytes` when that much is left; false, taking nothing, when not.
    bool take(std::size_t bytes);
    void giveBack(std::size_t bytes) { left_ += bytes; }

private:
    std::size_t left_ = 0;
};

constexpr std::size_t kMinReadBudget = 64u * 1024u * 1024u;
// Room charged to each level record beyond its own strings: while the vector grows, the old and
// the new array stand side by side, up to three times its records.
constexpr std::size_t kLevelRecordBytes = 3 * sizeof(CollectionLevel);

// True for the letters that draw a square of a row (walls, pieces, goals, players in both the
// usual and the lettered spelling); floor, tabs and counts draw nothing themselves.
bool isSquareLetter(char c);
bool isFloorLetter(char c);  // ' ' '-' '_' and the tab

// Builds, checks and maps one level from its rows as drawn: counts before a letter repeat it, a
// tab fills to the next multiple of 8 columns. On a fault the level keeps its size when known and
// no squares, and `level.reason` says what is wrong ("has no player"). `stack` is room reused
// between levels.
void buildLevel(std::span<const std::string_view> rows, ReadBudget& budget, std::vector<std::uint32_t>& stack,
                CollectionLevel& level);

// A reason in the player's language: `format` from localisedFormat(), its whole numbers filled in.
template <typename... Numbers>
std::string reasonText(const std::string& format, Numbers... numbers) {
    return formatted(format, static_cast<unsigned long>(numbers)...);
}

// The width of a row as drawn, or kMaxBoardExtent + 1 for anything wider.
std::size_t rowWidth(std::string_view row);

// `text` cut to kMaxTitleBytes at a character boundary of UTF-8.
std::string cutTitle(std::string_view text);

// The outcome once every level is read: the collection when one of its levels can be played,
// else a refusal with the reasons of the first few.
CollectionRead finishCollection(LevelCollection collection);
