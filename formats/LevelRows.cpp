#include "formats/LevelRows.h"

#include "core/rules/CellWords.h"

#include <algorithm>

namespace {

constexpr std::size_t kTabStop = 8;
constexpr std::size_t kTooWide = std::size_t{kMaxBoardExtent} + 1;
constexpr std::size_t kReasonsNamed = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::uint8_t wordOf(char c) {
    switch (c) {
        case '#': return CELL_WALL;
        case '$': case 'b': return CELL_TRASH;
        case '.': return CELL_CAN;
        case '*': case 'B': return CELL_TRASH | CELL_CAN;
        case '@': case 'p': return CELL_PLAYER;
        case '+': case 'P': return CELL_PLAYER | CELL_CAN;
        default: return 0;
    }
}

// "'x'" for a printable character, "code N" for any other byte.
std::string shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) return std::string("'") + c + "'";
    return reasonText(localisedFormat("CollectionFile", "code %lu"), byte);
}

// Walks the squares a row draws: calls `square(column, word)` for each and returns the width, or
// kTooWide as soon as it is passed. A character that draws nothing and is no count, floor or tab
// stops the walk with its place in `fault`. Runs are measured, not walked, when nothing is placed.
template <bool kPlace, typename Square>
std::size_t walkRow(std::string_view row, Square square, std::size_t* fault) {
    std::size_t column = 0, count = 0;
    bool counted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (isDigit(c)) {
            count = std::min<std::size_t>(count * 10 + static_cast<std::size_t>(c - '0'), kTooWide);
            counted = true;
            continue;
        }
        if (!isSquareLetter(c) && !isFloorLetter(c)) {
            if (fault) *fault = i;
            return column;
        }
        const std::size_t times = counted ? count : 1;
        count = 0;
        counted = false;
        // A count of 0 draws nothing, and a row never goes back to a column it has passed.
        if (times == 0) continue;
        const std::size_t end = c == '\t' ? (column / kTabStop + times) * kTabStop : column + times;
        if (end > kMaxBoardExtent) return kTooWide;
        if constexpr (kPlace) {
            if (const std::uint8_t w = wordOf(c)) {
                for (std::size_t at = column; at < end; ++at) square(at, w);
            }
        }
        column = end;
    }
    return column;
}

constexpr auto kNoSquare = [](std::size_t, std::uint8_t) {};

struct Fault {
    std::size_t row = 0;
    std::size_t at = std::string_view::npos;
};

std::string levelPhrase(std::size_t number, const std::string& reason) {
    return formatted(localisedFormat("CollectionFile", "level %lu %s"), static_cast<unsigned long>(number), reason.c_str());
}

// The two fills over the squares that are not walls: from the player, which must never reach the
// drawing's edge, then from the edge, which turns the plain floor it reaches into background.
// Returns the reason when the player's area is open or leaves a piece out.
std::string fillAreas(CollectionLevel& level, std::vector<std::uint32_t>& stack) {
    const std::size_t rows = level.rows, columns = level.columns;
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
        return localised("CollectionFile", "has walls that leave the figure's area open");
    }
    // A piece off a goal that the figure can never reach leaves the level unsolvable for good.
    for (const std::uint8_t w : level.squares) {
        if ((w & (CELL_TRASH | CELL_CAN | kSeen)) == CELL_TRASH)
            return localised("CollectionFile", "has a piece outside the figure's area");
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
    return {};
}

// Places the squares and counts what a level needs; the reason when a rule is broken.
std::string placeSquares(std::span<const std::string_view> rows, CollectionLevel& level) {
    std::size_t players = 0, goals = 0, loose = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        walkRow<true>(
            rows[r],
            [&](std::size_t c, std::uint8_t w) {
                level.squares[r * level.columns + c] = w;
                if (w & CELL_PLAYER) {
                    ++players;
                    level.playerRow = static_cast<std::uint16_t>(r);
                    level.playerCol = static_cast<std::uint16_t>(c);
                }
                if (w & CELL_TRASH) ++level.pieces;
                if (w & CELL_CAN) ++goals;
                if ((w & (CELL_TRASH | CELL_CAN)) == CELL_TRASH) ++loose;
            },
            nullptr);
    }
    if (players == 0) return localised("CollectionFile", "has no player");
    if (players > 1) return reasonText(localisedFormat("CollectionFile", "has %lu players"), players);
    // Nothing to push: the first key would end it.
    if (loose == 0) return localised("CollectionFile", "is solved from the start");
    if (level.pieces > goals)
        return reasonText(localisedFormat("CollectionFile", "has more pieces (%lu) than cans (%lu)"), level.pieces, goals);
    return {};
}

}  // namespace

ReadBudget::ReadBudget(std::size_t textBytes) : left_(std::max(kMinReadBudget, 3 * textBytes)) {}

bool ReadBudget::take(std::size_t bytes) {
    if (bytes > left_) return false;
    left_ -= bytes;
    return true;
}

bool isSquareLetter(char c) { return wordOf(c) != 0; }
bool isFloorLetter(char c) { return c == ' ' || c == '-' || c == '_' || c == '\t'; }

std::size_t rowWidth(std::string_view row) {
    return walkRow<false>(row, kNoSquare, nullptr);
}

void buildLevel(std::span<const std::string_view> rows, ReadBudget& budget, std::vector<std::uint32_t>& stack,
                CollectionLevel& level) {
    level.squares.clear();
    level.pieces = 0;
    // Every size is checked before anything of that size is allocated.
    if (rows.size() > kMaxBoardExtent) {
        level.reason = reasonText(localisedFormat("CollectionFile", "has more rows than the board's limit of %lu"),
                                  kMaxBoardExtent);
        return;
    }
    std::size_t columns = 0;
    Fault fault;
    for (std::size_t r = 0; r < rows.size() && columns <= kMaxBoardExtent; ++r) {
        std::size_t at = std::string_view::npos;
        columns = std::max(columns, walkRow<false>(rows[r], kNoSquare, &at));
        if (at != std::string_view::npos && fault.at == std::string_view::npos) fault = {r, at};
    }
    if (columns > kMaxBoardExtent) {
        level.reason = reasonText(localisedFormat("CollectionFile", "has more columns than the board's limit of %lu"),
                                  kMaxBoardExtent);
        return;
    }
    level.rows = static_cast<std::uint16_t>(rows.size());
    level.columns = static_cast<std::uint16_t>(columns);
    if (fault.at != std::string_view::npos) {
        level.reason = formatted(localisedFormat("CollectionFile", "has %s, which draws no square, in row %lu at character %lu"),
                                 shown(rows[fault.row][fault.at]).c_str(), static_cast<unsigned long>(fault.row + 1),
                                 static_cast<unsigned long>(fault.at + 1));
        return;
    }
    const std::size_t area = rows.size() * columns;
    // The fill's stack may hold every square once, beside the squares themselves.
    const std::size_t working = area * (1 + sizeof(std::uint32_t));
    if (area > kMaxCells || !budget.take(working)) {
        level.reason = localised("CollectionFile", "has more squares than the game can hold");
        return;
    }
    budget.giveBack(working - area);
    level.squares.assign(area, 0);
    std::string reason = placeSquares(rows, level);
    if (reason.empty()) reason = fillAreas(level, stack);
    stack.clear();
    stack.shrink_to_fit();
    if (!reason.empty()) {
        level.reason = std::move(reason);
        std::vector<std::uint8_t>().swap(level.squares);
        level.pieces = 0;
        budget.giveBack(area);
    }
}

std::string cutTitle(std::string_view text) {
    if (text.size() <= kMaxTitleBytes) return std::string(text);
    std::size_t end = kMaxTitleBytes;
    // Back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

CollectionRead finishCollection(LevelCollection collection) {
    CollectionRead read;
    if (collection.levels.empty()) {
        read.reason = localised("CollectionFile", "it holds no level");
        return read;
    }
    const auto playable = std::count_if(collection.levels.begin(), collection.levels.end(),
                                        [](const CollectionLevel& l) { return l.playable(); });
    if (playable > 0) {
        read.collection = std::move(collection);
        return read;
    }
    const std::size_t count = collection.levels.size();
    if (count == 1) {
        read.reason = levelPhrase(1, collection.levels[0].reason);
        return read;
    }
    std::string named;
    for (std::size_t i = 0; i < std::min(count, kReasonsNamed); ++i) {
        if (i > 0) named += "; ";
        named += levelPhrase(i + 1, collection.levels[i].reason);
    }
    if (count > kReasonsNamed)
        named += reasonText(localisedFormat("CollectionFile", "; and %lu more"), count - kReasonsNamed);
    read.reason = formatted(localisedFormat("CollectionFile", "none of its %lu levels can be played: %s"),
                            static_cast<unsigned long>(count), named.c_str());
    return read;
}
