#pragma once

#include <QColor>

#include <array>
#include <cstdint>

// The 16 colour indices the view fills with: the floor and grid use index 0, background squares
// the `backgroundColor` setting.
struct ColorEntry {
    const char* name;
    std::uint8_t red, green, blue;
};

inline constexpr std::array<ColorEntry, 16> kColorTable{{
    {.name = "CLR_BACKGROUND", .red = 255, .green = 255, .blue = 255},
    {.name = "CLR_BLUE", .red = 0, .green = 0, .blue = 255},
    {.name = "CLR_RED", .red = 255, .green = 0, .blue = 0},
    {.name = "CLR_PINK", .red = 255, .green = 0, .blue = 255},
    {.name = "CLR_GREEN", .red = 0, .green = 255, .blue = 0},
    {.name = "CLR_CYAN", .red = 0, .green = 255, .blue = 255},
    {.name = "CLR_YELLOW", .red = 255, .green = 255, .blue = 0},
    {.name = "CLR_NEUTRAL", .red = 0, .green = 0, .blue = 0},
    {.name = "CLR_DARKGRAY", .red = 128, .green = 128, .blue = 128},
    {.name = "CLR_DARKBLUE", .red = 0, .green = 0, .blue = 128},
    {.name = "CLR_DARKRED", .red = 128, .green = 0, .blue = 0},
    {.name = "CLR_DARKPINK", .red = 128, .green = 0, .blue = 128},
    {.name = "CLR_DARKGREEN", .red = 0, .green = 128, .blue = 0},
    {.name = "CLR_DARKCYAN", .red = 0, .green = 128, .blue = 128},
    {.name = "CLR_BROWN", .red = 128, .green = 128, .blue = 0},
    {.name = "CLR_PALEGRAY", .red = 204, .green = 204, .blue = 204},
}};

// The colour of index `index`; an index past the table (only a hand-edited profile gives one)
// falls back to index 0.
inline QColor colorFromIndex(std::uint16_t index) {
    const ColorEntry& e = index < kColorTable.size() ? kColorTable[index] : kColorTable[0];
    return QColor(e.red, e.green, e.blue);
}
