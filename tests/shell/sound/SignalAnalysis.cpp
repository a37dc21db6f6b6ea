#include "SignalAnalysis.h"

#include <algorithm>
#include <cstdlib>

namespace {
bool loud(std::int16_t sample, int threshold) { return std::abs(int{sample}) > threshold; }
}  // namespace

std::vector<Span> soundSpans(const std::vector<std::int16_t>& samples, int threshold, std::size_t bridge) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!loud(samples[i], threshold)) continue;
        if (!spans.empty() && i - spans.back().end < bridge)
            spans.back().end = i + 1;
        else
            spans.push_back({i, i + 1});
    }
    return spans;
}

std::size_t longestQuietRun(const std::vector<std::int16_t>& samples, Span span, int threshold) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        run = loud(samples[i], threshold) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

double edgeFrequency(const std::vector<std::int16_t>& samples, Span span, int threshold, double sampleRate) {
    bool low = false;
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t edges = 0;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        if (samples[i] < -threshold) {
            low = true;
        } else if (low && samples[i] > threshold) {
            low = false;
            if (edges++ == 0) first = i;
            last = i;
        }
    }
    if (edges < 2) return 0.0;
    return static_cast<double>(edges - 1) * sampleRate / static_cast<double>(last - first);
}

int peakLevel(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
    return peak;
}
