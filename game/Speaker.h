#pragma once

#include <cstdint>

// The speaker-tone service. Both calls block until their time has passed.
class Speaker {
public:
    virtual ~Speaker() = default;
    // A square-wave tone of `frequency` Hz for `ms` milliseconds; 0 Hz is silence of that length.
    virtual void DosBeep(std::uint32_t frequency, std::uint32_t ms) = 0;
    // Silence for `ms` milliseconds.
    virtual void DosSleep(std::uint32_t ms) = 0;
};
