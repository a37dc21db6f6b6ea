#pragma once

#include <cstdint>
#include <functional>

// The timer a played-back move string waits on. The shell implements it with a Qt timer; tests
// with a clock they advance by hand. Every call, and `due` itself, on the thread of the rules.
class PlaybackClock {
public:
    virtual ~PlaybackClock() = default;
    // Calls `due` once, `delayMs` from now; replaces a call still waiting.
    virtual void callAfter(std::uint32_t delayMs, std::function<void()> due) = 0;
    // Forgets the waiting call, if any.
    virtual void cancel() = 0;
};
