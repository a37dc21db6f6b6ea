#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A level to write: its squares (cell words, row-major) and the lines that name it.
struct LevelEntry {
    int rows = 0;
    int columns = 0;
    std::span<const std::uint8_t> words;
    std::string title, author, comment;  // each may be empty; the comment may hold line ends
};

// The level's rows in the plain letters ('#' wall, '$' trash, '.' can, '*' trash on a can, '@'
// figure, '+' figure on a can, ' ' floor and outside), trailing blanks left off.
std::vector<std::string> plainRows(const LevelEntry& level);

// The level as a plain collection holds it: "Title:", "Author:" and ";" comment lines, then its
// rows, every line ended by `lineEnd`.
std::string plainEntry(const LevelEntry& level, std::string_view lineEnd = "\n");

// `text`, a plain collection, with `level` added after its last: everything that was there
// stays byte for byte, a blank line between. Lines end as the text's first line does.
std::string appendPlainLevel(std::string_view text, const LevelEntry& level);

// `text` with its level `index` (0-based, as the reader counts) replaced: that level's block
// of naming lines, rows and solution gives way to the new entry; every other byte stays.
// Nothing when the text has no such level.
std::optional<std::string> replacePlainLevel(std::string_view text, std::size_t index, const LevelEntry& level);

// A new XML collection holding `levels`, titled `title`.
std::string xmlCollection(std::string_view title, std::span<const LevelEntry> levels);
// `text`, an XML collection, with `level` added as the last Level of its LevelCollection;
// nothing when it has no closing LevelCollection tag.
std::optional<std::string> appendXmlLevel(std::string_view text, const LevelEntry& level);

// The level as a text level file: "rows cols", then a line of letters a row (X wall, T trash,
// C can, F trash on a can, M figure, B outside, ' ' floor). Nothing for a level the format
// cannot hold: the figure on a can, or rows longer than a row line is read.
std::optional<std::string> textLevelFile(const LevelEntry& level);
