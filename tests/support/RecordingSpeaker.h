#pragma once

#include "game/Speaker.h"

#include <functional>
#include <string>
#include <vector>

// Records every tone and rest as "beep F MS" / "sleep MS"; `onBeep` runs inside each tone, so a
// test can look at the world while the tune is still playing.
class RecordingSpeaker : public Speaker {
public:
    std::vector<std::string> calls;
    std::function<void()> onBeep;

    void DosBeep(std::uint32_t frequency, std::uint32_t ms) override {
        calls.push_back("beep " + std::to_string(frequency) + " " + std::to_string(ms));
        if (onBeep) onBeep();
    }
    void DosSleep(std::uint32_t ms) override { calls.push_back("sleep " + std::to_string(ms)); }
};
