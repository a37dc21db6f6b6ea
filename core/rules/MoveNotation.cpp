#include "core/rules/MoveNotation.h"

#include <cctype>

namespace {

// In the order of the direction numbers: up, down, right, left.
constexpr char kStepLetters[] = {'u', 'd', 'r', 'l'};

}  // namespace

char moveLetter(NotedMove move) {
    const char letter = kStepLetters[move.direction & 3u];
    return move.push ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
}

std::optional<std::vector<NotedMove>> parseNotation(std::string_view text) {
    std::vector<NotedMove> moves;
    moves.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::optional<std::uint8_t> direction;
        for (std::uint8_t d = 0; d < 4; ++d) {
            if (kStepLetters[d] == lower) direction = d;
        }
        if (!direction) return std::nullopt;
        moves.push_back({.direction = *direction, .push = c != lower});
    }
    return moves;
}

std::string notationOf(const MoveHistory& history) {
    std::string text;
    text.reserve(history.done());
    for (std::size_t i = 0; i < history.done(); ++i) {
        const MoveHistory::Move move = history.at(i);
        text += moveLetter({.direction = move.direction, .push = move.push});
    }
    return text;
}
