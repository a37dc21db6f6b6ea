/*
 * Turns level entries into text: plain collection entries, an XML collection, and a text level
 * file with its size on the first line. Each function returns a new string and touches no file, so
 * storing the result is up to the caller. The plain and XML forms both draw their squares through
 * plainRows, while textLevelFile reads the words itself and keeps the full width. Edits of an
 * existing plain text take their line end from that text's first one. A function that cannot place
 * or express a level returns nullopt, not partial text.
 */
#include "formats/CollectionWriter.h"

#include "core/rules/CellWords.h"
#include "formats/CollectionFile.h"
#include "formats/TextLevelFile.h"

#include <algorithm>

namespace {

// Row-major and unchecked: with 5 columns, row 2 and column 3 give index 13, so `words` must hold
// rows times columns entries.
std::uint8_t wordAt(const LevelEntry& level, int r, int c) {
    return level.words[static_cast<std::size_t>(r) * static_cast<std::size_t>(level.columns) + static_cast<std::size_t>(c)];
}

// The order of the tests decides when several bits are set: wall wins over all, player over trash.
// Background and floor both become a blank, which is no loss to a reader that works out the
// outside from the walls.
char plainLetter(std::uint8_t word) {
    if (word & CELL_WALL) return '#';
    const bool can = word & CELL_CAN;
    if (word & CELL_PLAYER) return can ? '+' : '@';
    if (word & CELL_TRASH) return can ? '*' : '$';
    return can ? '.' : ' ';
}

// A line end inside a field would end its line early.
std::string oneLine(std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return out;
}

// The first line end found decides for the whole text: "a\r\nb\n" gives CR LF, and a text without
// one gives LF.
std::string_view lineEndOf(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text[end] == '\n') return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': case '\r': out += ' '; break;
            default: out += c;
        }
    }
    return out;
}

// Width is the longest row after trimming, so it can be less than level.columns; Height still
// counts rows that came out empty.
std::string xmlLevel(const LevelEntry& level) {
    const std::vector<std::string> rows = plainRows(level);
    std::size_t width = 0;
    for (const std::string& r : rows) width = std::max(width, r.size());
    std::string out = "    <Level Id=\"" + escaped(level.title) + "\" Width=\"" + std::to_string(width) + "\" Height=\"" +
                      std::to_string(rows.size()) + "\">\n";
    for (const std::string& r : rows) out += "      <L>" + escaped(r) + "</L>\n";
    out += "    </Level>\n";
    return out;
}

}  // namespace

// Returns one string per row, even an empty one, so row numbers hold. Only trailing blanks go,
// since short rows are padded on reading; leading ones keep the squares in their columns.
std::vector<std::string> plainRows(const LevelEntry& level) {
    std::vector<std::string> rows;
    for (int r = 0; r < level.rows; ++r) {
        std::string row;
        for (int c = 0; c < level.columns; ++c) row += plainLetter(wordAt(level, r, c));
        while (!row.empty() && row.back() == ' ') row.pop_back();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string plainEntry(const LevelEntry& level, std::string_view lineEnd) {
    std::string out;
    if (!level.title.empty()) out.append("Title: ").append(oneLine(level.title)).append(lineEnd);
    if (!level.author.empty()) out.append("Author: ").append(oneLine(level.author)).append(lineEnd);
    std::string_view comment = level.comment;
    while (!comment.empty()) {
        // The last line may lack an LF: for "a\nb" the first pass removes 2 characters, the second
        // finds none and removes the 1 left.
        const std::size_t end = std::min(comment.find('\n'), comment.size());
        std::string_view line = comment.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        out.append("; ").append(line).append(lineEnd);
        comment.remove_prefix(std::min(end + 1, comment.size()));
    }
    // A row of floor only would read as a blank line and end the level: it joins the line above
    // (or below, at the top) as a row of its own after '|'.
    std::vector<std::string> lines;
    // Two floor rows above "###" come out as "-|-|###", one below as "###|-". The floor is written
    // '-' because the reader strips trailing blanks and adds no row for nothing after a final '|'.
    std::size_t leading = 0;
    for (std::string& row : plainRows(level)) {
        if (!row.empty()) {
            std::string prefix;
            for (; leading > 0; --leading) prefix += "-|";
            lines.push_back(prefix + row);
        } else if (lines.empty()) ++leading;
        else lines.back() += "|-";
    }
    for (const std::string& line : lines) out.append(line).append(lineEnd);
    return out;
}

std::string appendPlainLevel(std::string_view text, const LevelEntry& level) {
    const std::string_view lineEnd = lineEndOf(text);
    std::string out(text);
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += lineEnd;
    // One blank line before the new level, unless the text ends in one.
    const bool endsBlank = out.empty() || out.ends_with(std::string(lineEnd) + std::string(lineEnd));
    // Without the blank line, an entry with no title, author or comment would be read as more rows
    // of the level above.
    if (!endsBlank) out += lineEnd;
    out += plainEntry(level, lineEnd);
    return out;
}

// `index` counts the spans levelSpans finds; past the last one the result is nullopt. Text outside
// the span is carried over around the new entry.
std::optional<std::string> replacePlainLevel(std::string_view text, std::size_t index, const LevelEntry& level) {
    const std::vector<LevelSpan> spans = levelSpans(text);
    if (index >= spans.size()) return std::nullopt;
    const LevelSpan& span = spans[index];
    std::string out(text.substr(0, span.blockBegin));
    out += plainEntry(level, lineEndOf(text));
    // A last line that had no line end keeps having none.
    const std::string_view rest = text.substr(span.blockEnd);
    const std::string_view old = text.substr(span.blockBegin, span.blockEnd - span.blockBegin);
    if (rest.empty() && !old.empty() && old.back() != '\n' && old.back() != '\r') {
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    }
    out += rest;
    return out;
}

std::string xmlCollection(std::string_view title, std::span<const LevelEntry> levels) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SokobanLevels>\n  <Title>" + escaped(title) +
                      "</Title>\n  <Description></Description>\n  <LevelCollection>\n";
    for (const LevelEntry& level : levels) out += xmlLevel(level);
    out += "  </LevelCollection>\n</SokobanLevels>\n";
    return out;
}

std::optional<std::string> appendXmlLevel(std::string_view text, const LevelEntry& level) {
    const std::size_t close = text.rfind("</LevelCollection>");
    if (close == std::string_view::npos) return std::nullopt;
    // The new level goes on a line of its own, before the closing tag's indentation.
    std::size_t at = close;
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) --at;
    // The cut falls before the tag's indentation, so the closing tag keeps its own when the rest
    // is appended.
    std::string out(text.substr(0, at));
    if (!out.empty() && out.back() != '\n') out += '\n';
    out += xmlLevel(level);
    out += text.substr(at);
    return out;
}

std::optional<std::string> textLevelFile(const LevelEntry& level) {
    // A row line is read whole only up to a piece of kTextRowPiece with its line end.
    if (level.columns > static_cast<int>(kTextRowPiece) - 1 || level.rows < 3 || level.columns < 3) return std::nullopt;
    std::string out = std::to_string(level.rows) + " " + std::to_string(level.columns) + "\n";
    for (int r = 0; r < level.rows; ++r) {
        for (int c = 0; c < level.columns; ++c) {
            const std::uint8_t w = wordAt(level, r, c);
            char letter = ' ';
            if (w & CELL_WALL) letter = 'X';
            else if (w & CELL_PLAYER) {
                // This format has no letter for a player on a can, so one such square refuses the
                // whole level.
                if (w & CELL_CAN) return std::nullopt;
                letter = 'M';
            } else if ((w & (CELL_TRASH | CELL_CAN)) == (CELL_TRASH | CELL_CAN)) letter = 'F';
            else if (w & CELL_TRASH) letter = 'T';
            else if (w & CELL_CAN) letter = 'C';
            else if (w & CELL_BACKGROUND) letter = 'B';
            out += letter;
        }
        out += '\n';
    }
    return out;
}
