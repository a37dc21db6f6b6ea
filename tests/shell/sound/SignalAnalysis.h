#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Measurements on a recorded mono signal, in samples.
struct Span {
    std::size_t begin = 0;  // first loud sample
    std::size_t end = 0;    // one past the last loud sample
};

// Stretches where |sample| exceeds `threshold`; quiet runs shorter than `bridge` samples (the
// edges of a square wave) count as sound.
std::vector<Span> soundSpans(const std::vector<std::int16_t>& samples, int threshold, std::size_t bridge);
// The longest run of quiet samples inside `span`.
std::size_t longestQuietRun(const std::vector<std::int16_t>& samples, Span span, int threshold);
// Frequency in Hz from the rising edges (through -threshold to +threshold) inside `span`; 0 if
// fewer than two edges.
double edgeFrequency(const std::vector<std::int16_t>& samples, Span span, int threshold, double sampleRate);
// Largest |sample|.
int peakLevel(const std::vector<std::int16_t>& samples);
