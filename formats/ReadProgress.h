#pragma once

#include <atomic>
#include <cstdint>

// How far a read on another thread has got, and whether the player asked it to stop.
struct ReadProgress {
    std::atomic<std::uint64_t> done{0};   // bytes of the text read so far
    std::atomic<std::uint64_t> total{0};  // bytes of the whole text, once known
    std::atomic<bool> cancel{false};      // set from outside; the read then ends soon, as cancelled

    bool cancelled() const { return cancel.load(std::memory_order_relaxed); }
};
