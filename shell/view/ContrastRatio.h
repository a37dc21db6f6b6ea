#pragma once

#include <cstdint>

// A colour of 8 bits per channel in sRGB.
struct Rgb {
    std::uint8_t red, green, blue;
};

// The relative luminance of `colour` as WCAG defines it: 0 for black to 1 for white.
double relativeLuminance(Rgb colour);
// The contrast of two colours as WCAG defines it, (lighter + 0.05) / (darker + 0.05): 1 for
// equal colours to 21 for black on white, whichever order they come in.
double contrastRatio(Rgb a, Rgb b);

// What the board's shapes must reach against what they stand on, and words against theirs.
inline constexpr double kShapeContrast = 3.0;
inline constexpr double kTextContrast = 4.5;
