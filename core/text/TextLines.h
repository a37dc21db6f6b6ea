#pragma once
// Reading a text line by line, as the game's own files are written: lines end in a line feed,
// perhaps after a carriage return from another system.

#include <string_view>

// The first line of `text`, taken off it: up to the first line feed, without it and without a
// carriage return just before it. The view points into `text`'s characters.
inline std::string_view takeFirstLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}
