#pragma once

#include "game/Speaker.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct PulseApi;

// The PC speaker on the desktop's sound server: square-wave tones through one playback stream that
// stays open for the whole run, so consecutive tones and rests follow each other sample-exactly.
// The server is first sought by the first call, so a start of the game never waits for it. Without
// a reachable server (or its client library) every call returns at once, silently, and a new
// connection is tried now and then, less often the longer none is found. Calls may come from any
// thread; while a stream plays, each blocks for its length.
class PulseSpeaker : public Speaker {
public:
    // After `pauseAfter` of silence the stream is paused, so the desktop's device may sleep; the
    // next tone resumes it.
    explicit PulseSpeaker(std::chrono::milliseconds pauseAfter = std::chrono::seconds(3));
    ~PulseSpeaker() override;
    PulseSpeaker(const PulseSpeaker&) = delete;
    PulseSpeaker& operator=(const PulseSpeaker&) = delete;

    void DosBeep(std::uint32_t frequency, std::uint32_t ms) override;
    void DosSleep(std::uint32_t ms) override;

    // True while the playback stream is up (for diagnostics and tests). Like a call, the first
    // question seeks the server.
    bool connected();
    // How many times a connection to the server was begun (for diagnostics and tests).
    std::uint32_t connectionAttempts() const {
        std::lock_guard lock(mutex);
        return attempts;
    }

    static constexpr std::uint32_t kSampleRate = 48000;  // Hz, mono s16
    static constexpr std::int16_t kAmplitude = 6000;     // about -15 dBFS: audible, not loud
    // How far the server's buffer runs ahead of the ear, and how much earlier than its tone's end
    // a call may return so that the next call joins without a gap (ms): together they bound how
    // long before a melody's end the last call returns.
    static constexpr std::uint32_t kTargetLatencyMs = 80;
    static constexpr std::uint32_t kCallerSlackMs = 25;

private:
    using Clock = std::chrono::steady_clock;

    // `frames` samples of a square wave at `frequency` Hz (0: silence), queued behind the others.
    struct Segment {
        std::uint32_t frequency;
        std::uint64_t frames;
    };

    void play(std::uint32_t frequency, std::uint32_t ms);
    void start();       // loads the client library and makes the first connection, once
    void connect();     // needs the mainloop lock
    void disconnect();  // needs the mainloop lock
    void reconnectIfDue();
    void dropConnection();
    void render(std::int16_t* out, std::size_t frames);  // needs `mutex`

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);

    std::once_flag started;
    const PulseApi* pa = nullptr;  // null: no client library, so no sound
    pa_threaded_mainloop* mainloop = nullptr;
    pa_context* context = nullptr;  // guarded by the mainloop lock
    pa_stream* stream = nullptr;    // guarded by the mainloop lock

    // Lock order: the mainloop lock before `mutex`, never the other way round.
    mutable std::mutex mutex;
    std::condition_variable progress;
    bool ready = false;              // the stream takes data
    bool failed = false;             // the last connection attempt or the connection ended
    bool corked = false;             // paused by us after a long silence
    bool stalled = false;            // the stream took no data for too long; calls keep clock time
    Clock::time_point stalledSince{};
    std::uint64_t generation = 0;    // counts streams, so a wait never mixes up two of them
    std::deque<Segment> queue;       // what still has to be written, in order
    std::uint64_t written = 0;       // frames handed to the server since the stream started
    std::uint64_t queuedEnd = 0;     // frame position where the queue ends
    std::uint64_t idleFrames = 0;    // silence written since the queue ran dry
    std::uint64_t leadFrames = 0;    // how early a call may return so the next one joins seamlessly
    std::uint64_t pauseFrames = 0;   // silence after which the stream is paused
    double phase = 0.0;              // of the square wave, in periods [0, 1)
    Clock::time_point lastAttempt{};
    Clock::duration retryInterval;  // before the next attempt after a failed one
    std::uint32_t attempts = 0;
};
