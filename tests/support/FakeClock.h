#pragma once

#include "game/PlaybackClock.h"

#include <cstdint>
#include <functional>
#include <utility>

// A playback clock moved by hand: advance() fires the waiting call when its time has come.
class FakeClock : public PlaybackClock {
public:
    void callAfter(std::uint32_t delayMs, std::function<void()> due) override {
        due_ = std::move(due);
        dueAt_ = now_ + delayMs;
    }
    void cancel() override { due_ = nullptr; }

    bool waiting() const { return due_ != nullptr; }
    std::uint64_t now() const { return now_; }

    // Lets `ms` pass, firing each call as it falls due (a call may set the next).
    void advance(std::uint64_t ms) {
        const std::uint64_t end = now_ + ms;
        while (due_ && dueAt_ <= end) {
            now_ = dueAt_;
            auto call = std::exchange(due_, nullptr);
            call();
        }
        now_ = end;
    }

private:
    std::function<void()> due_;
    std::uint64_t dueAt_ = 0;
    std::uint64_t now_ = 0;
};
