#include "solver/Puzzle.h"

#include "core/rules/CellWords.h"
#include "core/rules/SquareLetters.h"
#include "formats/CollectionFile.h"
#include "formats/LevelDrawing.h"
#include "formats/XmlCollection.h"

#include <algorithm>
#include <cstdio>
#include <string>

int Puzzle::canCount() const { return static_cast<int>(std::count(can.begin(), can.end(), 1)); }

namespace {

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// The lines of a text level file as the game reads them: the header in pieces of at most 24
// characters and the rows in pieces of at most 94, line end included, so an overlong line
// spills into the next row.
std::vector<std::string_view> sbxLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t limit = 24;
    while (!text.empty()) {
        std::size_t take = std::min(limit, text.size());
        const std::size_t end = text.substr(0, take).find('\n');
        if (end != std::string_view::npos) take = end + 1;
        std::string_view line = text.substr(0, take);
        text.remove_prefix(take);
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        limit = 94;
    }
    return lines;
}

std::uint16_t wordFromSbx(char c) { return wordFromCell(cellFromLetter(c)); }

// The board's size is checked before anything the size of the board is allocated.
bool sizeAllowed(std::size_t rows, std::size_t columns, std::string* error) {
    if (rows >= 1 && columns >= 1 && rows <= kMaxPuzzleSquares && columns <= kMaxPuzzleSquares &&
        (rows + 2) * (columns + 2) <= kMaxPuzzleSquares) {
        return true;
    }
    return fail(error, "a board of " + std::to_string(rows) + " rows and " + std::to_string(columns) +
                           " columns is outside what the solver takes (at least 1 by 1, at most " +
                           std::to_string(kMaxPuzzleSquares) + " squares with a frame of wall)");
}

std::optional<Puzzle> fromLines(const std::vector<std::string_view>& lines, std::size_t rows, std::size_t columns,
                                std::uint16_t (*word)(char), std::string* error) {
    if (!sizeAllowed(rows, columns, error)) return std::nullopt;
    std::vector<std::uint16_t> words(rows * columns, 0);
    for (std::size_t r = 0; r < rows && r < lines.size(); ++r) {
        const std::string_view line = lines[r];
        for (std::size_t c = 0; c < columns && c < line.size(); ++c) words[r * columns + c] = word(line[c]);
    }
    return puzzleFromWords(static_cast<int>(rows), static_cast<int>(columns), words, error);
}

std::size_t widest(const std::vector<std::string_view>& lines) {
    std::size_t w = 0;
    for (auto l : lines) w = std::max(w, l.size());
    return w;
}

// Drops leading and trailing blank lines and ';' comment lines.
std::vector<std::string_view> boardLines(std::vector<std::string_view> lines) {
    std::erase_if(lines, [](std::string_view l) { return !l.empty() && l.front() == ';'; });
    auto blank = [](std::string_view l) { return l.find_first_not_of(" \t") == std::string_view::npos; };
    while (!lines.empty() && blank(lines.back())) lines.pop_back();
    while (!lines.empty() && blank(lines.front())) lines.erase(lines.begin());
    return lines;
}

}  // namespace

std::optional<Puzzle> puzzleFromWords(int rows, int columns, const std::vector<std::uint16_t>& words,
                                      std::string* error) {
    if (rows < 1 || columns < 1 || !sizeAllowed(static_cast<std::size_t>(rows), static_cast<std::size_t>(columns), error))
        return std::nullopt;
    const std::size_t width = static_cast<std::size_t>(columns);
    if (words.size() < static_cast<std::size_t>(rows) * width) {
        fail(error, "fewer cells than the board has squares");
        return std::nullopt;
    }
    Puzzle p;
    p.rows = rows;
    p.columns = columns;
    p.width = columns + 2;
    const std::size_t cells = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(rows + 2);
    p.wall.assign(cells, 1);
    p.can.assign(cells, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::uint16_t w = words[static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c)];
            const auto sq = static_cast<std::size_t>(p.square(r, c));
            p.wall[sq] = (w & CELL_WALL) ? 1 : 0;
            p.can[sq] = (w & CELL_CAN) ? 1 : 0;
            // Trash on a wall square can never be pushed (the rules refuse to enter a wall), so it
            // only matters whether it already lies on a can. The player may start on a wall and
            // step off it.
            if ((w & CELL_TRASH) && !(w & CELL_WALL)) p.trash.push_back(p.square(r, c));
            if ((w & CELL_TRASH) && (w & CELL_WALL) && !(w & CELL_CAN)) p.trashStuckOffCan = true;
            if (w & CELL_PLAYER) p.player = p.square(r, c);
        }
    }
    if (p.player < 0) {
        fail(error, "no square holds the figure");
        return std::nullopt;
    }
    // The game lets the figure walk off trash it starts on; the search has no position for that.
    if (std::binary_search(p.trash.begin(), p.trash.end(), p.player)) {
        fail(error, "the figure starts on trash");
        return std::nullopt;
    }
    return p;
}

std::optional<Puzzle> puzzleFromDrawingRows(const std::vector<std::string>& rows, std::string* error) {
    std::vector<std::string_view> lines(rows.begin(), rows.end());
    return fromLines(lines, lines.size(), widest(lines), wordFromLetter, error);
}

std::optional<Puzzle> parsePuzzleText(std::string_view text, TextFormat format, std::string* error, std::size_t level) {
    std::vector<std::string_view> lines = splitLines(text);
    int rows = 0, columns = 0;
    char rest = 0;
    auto sbxHeader = [&] {
        if (lines.empty()) return false;
        const std::string first(lines.front());
        return std::sscanf(first.c_str(), "%d %d %c", &rows, &columns, &rest) == 2;
    };
    if (format == TextFormat::detect) {
        if (looksLikeXml(text)) {
            format = TextFormat::plain;
        } else if (sbxHeader()) {
            format = TextFormat::sbx;
        } else {
            const auto body = boardLines(lines);
            const bool plain = std::any_of(body.begin(), body.end(), [](std::string_view l) {
                return l.find_first_of("#@+$*") != std::string_view::npos;
            });
            format = plain ? TextFormat::plain : TextFormat::drawing;
        }
    }
    switch (format) {
        case TextFormat::sbx: {
            lines = sbxLines(text);
            if (!sbxHeader() || rows < 3 || columns < 3 || rows > 32767 || columns > 32767) {
                fail(error, "no \"rows cols\" header of at least 3 and 3");
                return std::nullopt;
            }
            lines.erase(lines.begin());
            return fromLines(lines, static_cast<std::size_t>(rows), static_cast<std::size_t>(columns), wordFromSbx, error);
        }
        case TextFormat::plain: {
            // The game's readers of collections, so both read a file the same way.
            const CollectionRead read = looksLikeXml(text) ? parseXmlCollection(text) : parseCollection(text);
            if (!read.collection) {
                fail(error, read.reason);
                return std::nullopt;
            }
            const auto& levels = read.collection->levels;
            if (level < 1 || level > levels.size()) {
                fail(error, "no level " + std::to_string(level) + " (the file holds " + std::to_string(levels.size()) + ")");
                return std::nullopt;
            }
            const CollectionLevel& chosen = levels[level - 1];
            // The others may be played; this one has no squares to solve.
            if (!chosen.playable()) {
                fail(error, "level " + std::to_string(level) + " " + chosen.reason);
                return std::nullopt;
            }
            if (!sizeAllowed(chosen.rows, chosen.columns, error)) return std::nullopt;
            const std::vector<std::uint16_t> words(chosen.squares.begin(), chosen.squares.end());
            return puzzleFromWords(chosen.rows, chosen.columns, words, error);
        }
        case TextFormat::drawing: {
            // A file of several drawings, blank lines between them, is a collection too.
            const std::vector<LevelDrawing> drawings = parseLevelDrawings(text);
            if (drawings.size() <= 1) break;
            if (level < 1 || level > drawings.size()) {
                fail(error, "no level " + std::to_string(level) + " (the file holds " + std::to_string(drawings.size()) + ")");
                return std::nullopt;
            }
            const auto& rowsOf = drawings[level - 1].rows;
            std::vector<std::string_view> chosen(rowsOf.begin(), rowsOf.end());
            return fromLines(chosen, chosen.size(), widest(chosen), wordFromLetter, error);
        }
        case TextFormat::detect: break;
    }
    const auto body = boardLines(lines);
    return fromLines(body, body.size(), widest(body), wordFromLetter, error);
}

std::string drawPuzzle(const Puzzle& p, const std::vector<int>& trash, int player) {
    std::string out;
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.columns; ++c) {
            const int sq = p.square(r, c);
            const bool t = std::find(trash.begin(), trash.end(), sq) != trash.end();
            const bool cn = p.can[static_cast<std::size_t>(sq)] != 0;
            char ch = ' ';
            if (p.wall[static_cast<std::size_t>(sq)]) ch = LETTER_WALL;
            else if (sq == player) ch = cn ? LETTER_PLAYER_ON_CAN : LETTER_PLAYER;
            else if (t) ch = cn ? LETTER_FILLED_CAN : LETTER_TRASH;
            else if (cn) ch = LETTER_CAN;
            out += ch;
        }
        out += '\n';
    }
    return out;
}
