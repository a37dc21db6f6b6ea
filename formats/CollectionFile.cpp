#include "formats/CollectionFile.h"

#include "core/rules/CellWords.h"
#include "core/text/Localised.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

enum class LineKind { blank, board, comment, title, other };

struct Line {
    std::string_view text;  // without its line end
    LineKind kind = LineKind::other;
};

bool isFloorLetter(char c) { return c == ' ' || c == '-' || c == '_'; }
bool isSquareLetter(char c) {
    return c == '#' || c == '$' || c == '.' || c == '*' || c == '@' || c == '+';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

constexpr std::string_view kTitleKey = "title:";

LineKind classify(std::string_view line) {
    bool drawsSomething = false;
    bool onlySquares = true;
    for (char c : line) {
        if (isSquareLetter(c)) drawsSomething = true;
        else if (!isFloorLetter(c)) {
            onlySquares = false;
            break;
        }
    }
    if (onlySquares && drawsSomething) return LineKind::board;
    const std::string_view t = trimmed(line);
    if (t.empty()) return LineKind::blank;
    if (t.front() == ';') return LineKind::comment;
    if (startsWithIgnoringCase(t, kTitleKey)) return LineKind::title;
    return LineKind::other;
}

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Trailing blanks and a DOS line end draw nothing: padding is floor anyway.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        lines.push_back({line, classify(line)});
    }
    return lines;
}

// A run of lines without a blank line inside: the rows of one level, or lines that name levels.
struct Segment {
    std::size_t first = 0;  // index into the lines
    std::size_t count = 0;
    bool board = false;
    bool blankBefore = true;  // a blank line (or the start of the file) lies before it
    bool blankAfter = true;
};

std::vector<Segment> segmentsOf(const std::vector<Line>& lines) {
    std::vector<Segment> segments;
    bool blankSeen = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineKind kind = lines[i].kind;
        if (kind == LineKind::blank) {
            if (!segments.empty()) segments.back().blankAfter = true;
            blankSeen = true;
            continue;
        }
        const bool board = kind == LineKind::board;
        if (!blankSeen && !segments.empty() && segments.back().board == board) {
            ++segments.back().count;
            continue;
        }
        if (!segments.empty() && !blankSeen) segments.back().blankAfter = false;
        segments.push_back({.first = i, .count = 1, .board = board, .blankBefore = blankSeen, .blankAfter = true});
        blankSeen = false;
    }
    return segments;
}

// What names a level: its "Title:" line, else its first comment.
struct Naming {
    std::string_view title;
    std::string_view comment;
    bool hasTitle = false;
    bool hasComment = false;
};

Naming namingOf(const std::vector<Line>& lines, const Segment& s) {
    Naming n;
    for (std::size_t i = s.first; i < s.first + s.count; ++i) {
        const std::string_view t = trimmed(lines[i].text);
        if (lines[i].kind == LineKind::title && !n.hasTitle) {
            n.title = trimmed(t.substr(kTitleKey.size()));
            n.hasTitle = !n.title.empty();
        } else if (lines[i].kind == LineKind::comment && !n.hasComment) {
            const std::string_view comment = trimmed(t.substr(1));
            if (comment.empty()) continue;
            n.comment = comment;
            n.hasComment = true;
        }
    }
    return n;
}

// A reason's format from localisedFormat() with its numbers filled in.
template <typename... Numbers>
std::string reasonText(const std::string& format, Numbers... numbers) {
    return formatted(format, static_cast<unsigned long>(numbers)...);
}

// Builds, checks and maps one level from its rows. `budget` is what all levels may still take.
bool buildLevel(const std::vector<Line>& lines, const Segment& rowsOf, std::size_t number, std::size_t& budget,
                std::vector<std::uint32_t>& stack, CollectionLevel& level, std::string& reason) {
    const std::size_t rows = rowsOf.count;
    std::size_t columns = 0;
    for (std::size_t i = rowsOf.first; i < rowsOf.first + rows; ++i) columns = std::max(columns, lines[i].text.size());
    // Every size is checked before anything of that size is allocated.
    if (rows > kMaxBoardExtent) {
        reason = reasonText(localisedFormat("CollectionFile", "level %lu has more rows than the board's limit of %lu"),
                            number, kMaxBoardExtent);
        return false;
    }
    if (columns > kMaxBoardExtent) {
        reason = reasonText(
            localisedFormat("CollectionFile", "level %lu has more columns than the board's limit of %lu"), number,
            kMaxBoardExtent);
        return false;
    }
    const std::size_t area = rows * columns;
    if (area > kMaxCells || area > budget) {
        reason = reasonText(localisedFormat("CollectionFile", "level %lu has more squares than the game can hold"),
                            number);
        return false;
    }
    budget -= area;

    level.rows = static_cast<std::uint16_t>(rows);
    level.columns = static_cast<std::uint16_t>(columns);
    level.squares.assign(area, 0);
    std::size_t players = 0, goals = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string_view row = lines[rowsOf.first + r].text;
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::uint8_t& w = level.squares[r * columns + c];
            switch (row[c]) {
                case '#': w = CELL_WALL; break;
                case '$': w = CELL_TRASH; break;
                case '.': w = CELL_CAN; break;
                case '*': w = CELL_TRASH | CELL_CAN; break;
                case '@': w = CELL_PLAYER; break;
                case '+': w = CELL_PLAYER | CELL_CAN; break;
                default: break;
            }
            if (w & CELL_PLAYER) {
                ++players;
                level.playerRow = static_cast<std::uint16_t>(r);
                level.playerCol = static_cast<std::uint16_t>(c);
            }
            if (w & CELL_TRASH) ++level.pieces;
            if (w & CELL_CAN) ++goals;
        }
    }
    if (players == 0) {
        reason = reasonText(localisedFormat("CollectionFile", "level %lu has no player"), number);
        return false;
    }
    if (players > 1) {
        reason = reasonText(localisedFormat("CollectionFile", "level %lu has %lu players"), number, players);
        return false;
    }
    std::size_t loose = 0;
    for (std::uint8_t w : level.squares) loose += (w & CELL_TRASH) != 0 && (w & CELL_CAN) == 0;
    // Nothing to push: the first key would end it.
    if (loose == 0) {
        reason = reasonText(localisedFormat("CollectionFile", "level %lu is solved from the start"), number);
        return false;
    }
    if (level.pieces > goals) {
        reason = reasonText(localisedFormat("CollectionFile", "level %lu has more pieces (%lu) than goals (%lu)"),
                            number, level.pieces, goals);
        return false;
    }

    // Two fills over the squares that are not walls: from the player, which must never reach the
    // drawing's edge, then from the edge, which turns the plain floor it reaches into background.
    constexpr std::uint8_t kSeen = 0x80;
    auto isEdge = [&](std::size_t at) {
        const std::size_t r = at / columns, c = at % columns;
        return r == 0 || c == 0 || r + 1 == rows || c + 1 == columns;
    };
    auto push = [&](std::size_t at) {
        std::uint8_t& w = level.squares[at];
        if ((w & (CELL_WALL | kSeen)) != 0) return;
        w |= kSeen;
        stack.push_back(static_cast<std::uint32_t>(at));
    };
    auto fill = [&](bool fromPlayer) {
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            if (fromPlayer && isEdge(at)) return false;
            if (!fromPlayer && level.squares[at] == kSeen) level.squares[at] |= CELL_BACKGROUND;
            const std::size_t r = at / columns, c = at % columns;
            if (r > 0) push(at - columns);
            if (r + 1 < rows) push(at + columns);
            if (c > 0) push(at - 1);
            if (c + 1 < columns) push(at + 1);
        }
        return true;
    };
    stack.clear();
    push(std::size_t{level.playerRow} * columns + level.playerCol);
    if (!fill(true)) {
        stack.clear();
        reason = reasonText(localisedFormat("CollectionFile", "the walls of level %lu do not close the player's area"),
                            number);
        return false;
    }
    // A piece off a goal that the figure can never reach leaves the level unsolvable for good.
    for (const std::uint8_t w : level.squares) {
        if ((w & (CELL_TRASH | CELL_CAN | kSeen)) == CELL_TRASH) {
            for (std::uint8_t& v : level.squares) v = static_cast<std::uint8_t>(v & ~kSeen);
            reason = reasonText(localisedFormat("CollectionFile", "level %lu has a piece outside the player's area"),
                                number);
            return false;
        }
    }
    for (std::size_t c = 0; c < columns; ++c) {
        push(c);
        push((rows - 1) * columns + c);
    }
    for (std::size_t r = 1; r + 1 < rows; ++r) {
        push(r * columns);
        push(r * columns + columns - 1);
    }
    fill(false);
    for (std::uint8_t& w : level.squares) w = static_cast<std::uint8_t>(w & ~kSeen);
    return true;
}

}  // namespace

Cell CollectionLevel::cell(int row, int col) const { return cellFromWord(word(row, col)); }

CollectionRead parseCollection(std::string_view text) {
    const std::vector<Line> lines = splitLines(text);
    const std::vector<Segment> segments = segmentsOf(lines);

    // Lines that name a level belong to the level they touch: one right above them when they
    // stand apart from the level below, else the level below.
    std::vector<Naming> before(segments.size()), after(segments.size());
    CollectionRead read;
    LevelCollection collection;
    std::size_t budget = kMaxCells + 4 * text.size();
    std::vector<std::uint32_t> stack;
    std::vector<std::size_t> levelSegment;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].board) levelSegment.push_back(i);
    }
    if (levelSegment.empty()) {
        read.reason = localised("CollectionFile", "it holds no level");
        return read;
    }
    collection.levels.resize(levelSegment.size());
    std::size_t nextLevel = 0;  // index into levelSegment of the first level at or after segment i
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        if (s.board) {
            ++nextLevel;
            continue;
        }
        const bool touchesAbove = i > 0 && segments[i - 1].board && !s.blankBefore;
        const bool touchesBelow = i + 1 < segments.size() && segments[i + 1].board && !s.blankAfter;
        const bool hasBelow = nextLevel < levelSegment.size();
        const bool toAbove = nextLevel > 0 && ((touchesAbove && !touchesBelow) || !hasBelow);
        const std::size_t owner = toAbove ? nextLevel - 1 : nextLevel;
        const Naming n = namingOf(lines, s);
        // Nearest wins: a later group before the level replaces an earlier one.
        Naming& slot = toAbove ? after[owner] : before[owner];
        if (n.hasTitle && (!toAbove || !slot.hasTitle)) {
            slot.title = n.title;
            slot.hasTitle = true;
        }
        if (n.hasComment && (!toAbove || !slot.hasComment)) {
            slot.comment = n.comment;
            slot.hasComment = true;
        }
    }

    for (std::size_t k = 0; k < levelSegment.size(); ++k) {
        CollectionLevel& level = collection.levels[k];
        if (!buildLevel(lines, segments[levelSegment[k]], k + 1, budget, stack, level, read.reason)) return read;
        const Naming& a = after[k];
        const Naming& b = before[k];
        std::string_view title = a.hasTitle ? a.title : b.hasTitle ? b.title : a.hasComment ? a.comment : b.comment;
        level.title = std::string(title);
    }
    read.collection = std::move(collection);
    return read;
}

CollectionRead readCollectionFile(const std::string& path) {
    CollectionRead read;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        read.reason = localised("CollectionFile", "it cannot be found");
        return read;
    }
    if (!std::filesystem::is_regular_file(status)) {
        read.reason = localised("CollectionFile", "it is not a regular file");
        return read;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxCollectionFileBytes) {
        read.reason = error ? localised("CollectionFile", "its size cannot be read")
                            : localised("CollectionFile", "it is larger than 64 MB");
        return read;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        read.reason = localised("CollectionFile", "it cannot be read");
        return read;
    }
    // Read no more than the limit, even if the file grew after its size was looked at.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        read.reason = localised("CollectionFile", "it cannot be read");
        return read;
    }
    return parseCollection(text);
}

std::string collectionRefusal(const std::string& path, const std::string& reason) {
    const std::string name = std::filesystem::path(path).filename().string();
    return formatted(localisedFormat("CollectionFile", "Cannot open level file %s: %s."), name.c_str(), reason.c_str());
}

bool isCollectionFileName(std::string_view name) {
    for (std::string_view ending : {".xsb", ".sok", ".txt"}) {
        if (name.size() > ending.size() && startsWithIgnoringCase(name.substr(name.size() - ending.size()), ending))
            return true;
    }
    return false;
}

CellArray cellsOf(const CollectionLevel& level, std::size_t limit) {
    CellArray cells = allocateCells(level.squares.size(), limit);
    if (!cells) return cells;
    for (std::size_t i = 0; i < level.squares.size(); ++i) cells[i] = cellFromWord(level.squares[i]);
    return cells;
}
