#pragma once

#include <cstdint>
#include <vector>

// One tone or rest of a melody.
struct TuneStep {
    std::uint32_t frequency = 0;  // Hz; also filled in for a rest, where it is not used
    std::uint32_t duration = 0;   // milliseconds
    std::int32_t isRest = 0;      // 0 tone, 1 rest
};

// The longest a tune may hold the window: longer steps and longer tunes are cut there.
constexpr std::uint32_t kMaxTuneMs = 10'000;

// A melody; empty plays nothing. A non-empty tune holds a tone, never ends with a rest and lasts
// at most kMaxTuneMs once loaded.
struct Tune {
    std::vector<TuneStep> steps;
    bool empty() const { return steps.empty(); }
};

// The three melodies of the game, loaded once at start-up.
struct Tunes {
    Tune recordTune;    // section "0": first completion or new best
    Tune restartTune;   // section "1": Restart
    Tune noRecordTune;  // section "2": tie or worse
};
