#pragma once

#include <cstdint>
#include <vector>

// One tone or rest of a melody.
struct TuneStep {
    std::uint32_t frequency = 0;  // Hz; also filled in for a rest, where it is not used
    std::uint32_t duration = 0;   // milliseconds
    std::int32_t isRest = 0;      // 0 tone, 1 rest
};

// A melody; empty plays nothing. A non-empty tune holds a tone and never ends with a rest.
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
