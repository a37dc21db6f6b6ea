#include "game/TunePlayer.h"

void playTune(const Tune& tune, Speaker& speaker) {
    // Loaded tunes keep to the cap already; one built otherwise is cut here.
    std::uint32_t left = kMaxTuneMs;
    for (const TuneStep& step : tune.steps) {
        if (left == 0) break;
        const std::uint32_t ms = step.duration < left ? step.duration : left;
        left -= ms;
        if (step.isRest != 0)
            speaker.DosSleep(ms);
        else
            speaker.DosBeep(step.frequency, ms);
    }
}
