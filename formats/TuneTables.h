#pragma once

#include <array>
#include <cstdint>

// Hz by pitch index: 0..20 the natural notes from G5 down to A2, 21 + k the flat and 42 + k the
// sharp of natural k, 63 silence. Equal temperament, A4 = 440 Hz, rounded to whole hertz.
inline constexpr std::array<std::uint32_t, 64> noteFrequencies = {
    // G5   F5   E5   D5   C5   B4   A4   G4   F4   E4   D4   C4   B3   A3   G3   F3   E3   D3   C3   B2   A2
    784, 698, 659, 587, 523, 494, 440, 392, 349, 330, 294, 262, 247, 220, 196, 175, 165, 147, 131, 123, 110,
    // flats
    740, 659, 622, 554, 494, 466, 415, 370, 330, 311, 277, 247, 233, 208, 185, 165, 156, 139, 123, 117, 104,
    // sharps
    831, 740, 698, 622, 554, 523, 466, 415, 370, 349, 311, 277, 262, 233, 208, 185, 175, 156, 139, 131, 117,
    0,
};

// Beats divided by these give a step's length, by duration code: 0..9 tones, 10..15 rests. The
// thirds are kept at five decimals because existing tunes were timed with them (code 3 at 120 bpm
// lasts 749 ms, not 750).
inline constexpr std::array<double, 16> durationDivisors = {
    0.25, 0.33333, 0.5, 0.66667, 1.0, 1.33333, 2.0, 2.66667, 4.0, 8.0,  // tones
    0.25, 0.5, 1.0, 2.0, 4.0, 8.0,                                      // rests
};

constexpr int kFirstRestCode = 10;
constexpr double kMillisecondsPerMinute = 60000.0;
