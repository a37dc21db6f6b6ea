/*
 * Converts sRGB channels to linear light, weights them into one luminance, and compares two
 * luminances as a ratio.
 */
#include "shell/view/ContrastRatio.h"

#include <algorithm>
#include <cmath>

namespace {

// One channel from its sRGB code to linear light.
double linear(std::uint8_t code) {
    const double c = code / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Sorting by luminance makes the argument order irrelevant; 0.05 keeps the divisor above zero
    // for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
