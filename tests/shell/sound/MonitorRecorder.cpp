#include "MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>

namespace {
constexpr std::size_t kChunkFrames = MonitorRecorder::kSampleRate / 200;  // 5 ms
}

MonitorRecorder::MonitorRecorder(const char* source) {
    const pa_sample_spec format{PA_SAMPLE_S16LE, kSampleRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(kChunkFrames * sizeof(std::int16_t));
    int error = 0;
    connection = pa_simple_new(nullptr, "scrubbix sound test", PA_STREAM_RECORD, source, "monitor", &format,
                               nullptr, &attr, &error);
    if (connection == nullptr) {
        failure = pa_strerror(error);
        return;
    }
    reader = std::thread([this] { run(); });
    // The first chunk tells that the source delivers; whatever is played from now on is caught.
    while (!started.load() && !stopping.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

MonitorRecorder::~MonitorRecorder() {
    stopping = true;
    if (reader.joinable()) reader.join();
    if (connection != nullptr) pa_simple_free(connection);
}

std::vector<std::int16_t> MonitorRecorder::finish(std::uint32_t tailMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(tailMs));
    stopping = true;
    if (reader.joinable()) reader.join();
    std::lock_guard lock(mutex);
    return samples;
}

void MonitorRecorder::run() {
    std::vector<std::int16_t> chunk(kChunkFrames);
    while (!stopping.load()) {
        int error = 0;
        if (pa_simple_read(connection, chunk.data(), chunk.size() * sizeof(std::int16_t), &error) < 0) {
            failure = pa_strerror(error);
            stopping = true;
            break;
        }
        std::lock_guard lock(mutex);
        samples.insert(samples.end(), chunk.begin(), chunk.end());
        started = true;
    }
}
