#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

// Records what the test sink plays, from its monitor source, on a thread of its own.
class MonitorRecorder {
public:
    static constexpr std::uint32_t kSampleRate = 44100;  // Hz, mono s16, the test sink's own format

    // Connects to `source` on the server PULSE_SERVER names; check ok() before use.
    explicit MonitorRecorder(const char* source);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool ok() const { return connection != nullptr; }
    const std::string& error() const { return failure; }
    // Keeps recording for `tailMs` more (so the last tone is in), stops and returns every sample.
    std::vector<std::int16_t> finish(std::uint32_t tailMs = 300);

private:
    void run();

    pa_simple* connection = nullptr;
    std::string failure;
    std::atomic<bool> stopping{false};
    std::atomic<bool> started{false};
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    std::thread reader;
};
