#include "formats/StoredSolution.h"

#include "core/rules/CellWords.h"

#include <algorithm>
#include <cctype>

namespace {

bool isMove(char c) {
    switch (c) {
        case 'l': case 'u': case 'r': case 'd': case 'L': case 'U': case 'R': case 'D': return true;
        default: return false;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a count at `at`, 1 when there is none; false when it is larger than `limit`.
bool readCount(std::string_view text, std::size_t& at, std::size_t limit, std::size_t& count) {
    if (at >= text.size() || !isDigit(text[at])) {
        count = 1;
        return true;
    }
    count = 0;
    while (at < text.size() && isDigit(text[at])) {
        count = count * 10 + static_cast<std::size_t>(text[at++] - '0');
        if (count > limit) return false;
    }
    return true;
}

}  // namespace

bool isMovesLine(std::string_view line) {
    bool move = false;
    for (char c : line) {
        if (isMove(c)) move = true;
        else if (!isDigit(c) && c != '(' && c != ')' && c != ' ' && c != '\t') return false;
    }
    return move;
}

std::optional<std::string> expandMoves(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ' || c == '\t') {
            ++at;
            continue;
        }
        std::size_t count = 1;
        if (!readCount(text, at, limit, count) || at >= text.size()) return std::nullopt;
        std::string_view group;
        if (text[at] == '(') {
            const std::size_t close = text.find(')', at);
            if (close == std::string_view::npos) return std::nullopt;
            group = text.substr(at + 1, close - at - 1);
            at = close + 1;
            // One level of brackets: a group holds moves and blanks only.
            if (!std::all_of(group.begin(), group.end(), [](char g) { return isMove(g) || g == ' ' || g == '\t'; }))
                return std::nullopt;
        } else if (isMove(text[at])) {
            group = text.substr(at++, 1);
        } else {
            return std::nullopt;
        }
        std::size_t moves = 0;
        for (char g : group) moves += isMove(g) ? 1 : 0;
        if (moves != 0 && count > (limit - out.size()) / moves) return std::nullopt;
        for (std::size_t t = 0; t < count; ++t) {
            for (char g : group) {
                if (isMove(g)) out += g;
            }
        }
    }
    return out;
}

std::optional<std::string> replaySolution(const CollectionLevel& level, std::string_view moves) {
    if (!level.playable() || level.squares.empty()) return std::nullopt;
    std::vector<std::uint8_t> squares = level.squares;
    const std::size_t columns = level.columns;
    std::size_t player = std::size_t{level.playerRow} * columns + level.playerCol;
    std::size_t loose = 0;
    for (std::uint8_t w : squares) loose += (w & (CELL_TRASH | CELL_CAN)) == CELL_TRASH;
    std::string spelled;
    spelled.reserve(moves.size());
    for (char m : moves) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(m)));
        // The walls close the player's area, so a step never leaves the board; checked all the same.
        auto next = [&](std::size_t at) -> std::optional<std::size_t> {
            const std::size_t ar = at / columns, ac = at % columns;
            switch (lower) {
                case 'l': if (ac == 0) return std::nullopt; return at - 1;
                case 'r': if (ac + 1 >= columns) return std::nullopt; return at + 1;
                case 'u': if (ar == 0) return std::nullopt; return at - columns;
                default: if (ar + 1 >= level.rows) return std::nullopt; return at + columns;
            }
        };
        const std::optional<std::size_t> to = next(player);
        if (!to || (squares[*to] & CELL_WALL)) return std::nullopt;
        const bool push = (squares[*to] & CELL_TRASH) != 0;
        if (push) {
            const std::optional<std::size_t> beyond = next(*to);
            if (!beyond || (squares[*beyond] & (CELL_WALL | CELL_TRASH))) return std::nullopt;
            loose -= (squares[*to] & CELL_CAN) == 0;
            loose += (squares[*beyond] & CELL_CAN) == 0;
            squares[*to] = static_cast<std::uint8_t>(squares[*to] & ~CELL_TRASH);
            squares[*beyond] = static_cast<std::uint8_t>(squares[*beyond] | CELL_TRASH);
        }
        player = *to;
        spelled += push ? static_cast<char>(std::toupper(static_cast<unsigned char>(lower))) : lower;
        if (loose == 0) break;
    }
    // Moves left over after the last piece is home would not be played: the level ends there.
    if (loose != 0 || spelled.size() != moves.size()) return std::nullopt;
    return spelled;
}
