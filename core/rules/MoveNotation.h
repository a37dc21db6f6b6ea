#pragma once

#include "core/rules/MoveHistory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Moves written in the common notation players share: one letter a move, `u d r l` for a step
// and `U D R L` for a push, read in the order they were made.
struct NotedMove {
    std::uint8_t direction = 0;  // as MoveHistory numbers them: 0 up, 1 down, 2 right, 3 left
    bool push = false;

    bool operator==(const NotedMove&) const = default;
};

char moveLetter(NotedMove move);
// The moves of `text`; whitespace between them is allowed (a long solution may be wrapped).
// Nothing for any other character, so a misread solution is never played in part.
std::optional<std::vector<NotedMove>> parseNotation(std::string_view text);
// The moves made since the history began, as notation; the moves taken back are not in it.
std::string notationOf(const MoveHistory& history);
