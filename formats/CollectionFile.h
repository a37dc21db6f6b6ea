#pragma once

#include "core/rules/Cell.h"
#include "core/rules/CellArray.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Level files in the plain format players share: '#' wall, '$' piece, '.' goal, '*' piece on
// goal, '@' player, '+' player on goal, ' ' '-' '_' floor. Many levels to a file, apart by blank
// lines or by lines that draw nothing (";" comments, "Title:", "Author:" and other text).
//
// Squares become the game's: a piece is trash, a goal a can, and the floor that lies outside the
// walls (reachable from the drawing's edge without crossing a wall) is background, so it is
// painted in the background colour as the built-in levels are. Short rows are padded with floor.

// Files larger than this are refused before anything is read.
constexpr std::uintmax_t kMaxCollectionFileBytes = 64u * 1024u * 1024u;

// One level of a collection, checked and mapped.
struct CollectionLevel {
    std::string title;  // from its "Title:" line, else its first comment; may be empty
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    std::vector<std::uint8_t> squares;  // cell words (CELL_* bits of the level data file), row-major
    std::uint32_t pieces = 0;           // squares with trash, on a can or not
    std::uint16_t playerRow = 0;
    std::uint16_t playerCol = 0;

    std::uint8_t word(int row, int col) const {
        return squares[static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(col)];
    }
    Cell cell(int row, int col) const;
};

struct LevelCollection {
    std::vector<CollectionLevel> levels;
};

// The outcome of reading: the levels, or why the file was refused (a phrase such as "level 3 has
// no player", to follow the file's name).
struct CollectionRead {
    std::optional<LevelCollection> collection;
    std::string reason;
};

// Reads the levels drawn in `text`. Every level must have exactly one player, no more pieces
// than goals, walls around the player's area, and rows and columns within the board's limits;
// the first level that breaks a rule refuses the whole text. Sizes are checked before anything
// is allocated, and all levels together take memory in proportion to the text.
CollectionRead parseCollection(std::string_view text);

// Reads the file at `path`: refused without reading when it is not a regular file or is larger
// than kMaxCollectionFileBytes.
CollectionRead readCollectionFile(const std::string& path);

// "Cannot open level file NAME: REASON." with the last part of `path` as NAME.
std::string collectionRefusal(const std::string& path, const std::string& reason);

// True for names ending in .xsb, .sok or .txt, in any case.
bool isCollectionFileName(std::string_view name);

// A fresh cell array holding the level's squares, or null when it cannot be allocated.
CellArray cellsOf(const CollectionLevel& level, std::size_t limit = kMaxCells);
