#pragma once

#include <array>
#include <cstddef>
#include <string_view>

constexpr std::size_t kFactCount = 13;

// The level-complete dialog's facts: a heading line, lines of figures (single '\n' between lines,
// empty lines between groups) and a last line "(Source: ...)". Each 152 to 378 characters long.
extern const std::array<std::string_view, kFactCount> environmentalFacts;
