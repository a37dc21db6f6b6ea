#include "shell/sound/PulseSpeaker.h"

#include <pulse/pulseaudio.h>

#include <dlfcn.h>

#include <algorithm>
#include <thread>

// The client library is loaded on first use rather than linked: it brings some 25 libraries of its
// own, and every start of the game would pay for them, sound or not.
struct PulseApi {
    decltype(&::pa_context_connect) pa_context_connect;
    decltype(&::pa_context_disconnect) pa_context_disconnect;
    decltype(&::pa_context_get_state) pa_context_get_state;
    decltype(&::pa_context_new) pa_context_new;
    decltype(&::pa_context_set_state_callback) pa_context_set_state_callback;
    decltype(&::pa_context_unref) pa_context_unref;
    decltype(&::pa_operation_unref) pa_operation_unref;
    decltype(&::pa_proplist_free) pa_proplist_free;
    decltype(&::pa_proplist_new) pa_proplist_new;
    decltype(&::pa_proplist_sets) pa_proplist_sets;
    decltype(&::pa_stream_begin_write) pa_stream_begin_write;
    decltype(&::pa_stream_cancel_write) pa_stream_cancel_write;
    decltype(&::pa_stream_connect_playback) pa_stream_connect_playback;
    decltype(&::pa_stream_cork) pa_stream_cork;
    decltype(&::pa_stream_disconnect) pa_stream_disconnect;
    decltype(&::pa_stream_get_buffer_attr) pa_stream_get_buffer_attr;
    decltype(&::pa_stream_get_latency) pa_stream_get_latency;
    decltype(&::pa_stream_get_state) pa_stream_get_state;
    decltype(&::pa_stream_new_with_proplist) pa_stream_new_with_proplist;
    decltype(&::pa_stream_set_state_callback) pa_stream_set_state_callback;
    decltype(&::pa_stream_set_write_callback) pa_stream_set_write_callback;
    decltype(&::pa_stream_unref) pa_stream_unref;
    decltype(&::pa_stream_write) pa_stream_write;
    decltype(&::pa_threaded_mainloop_free) pa_threaded_mainloop_free;
    decltype(&::pa_threaded_mainloop_get_api) pa_threaded_mainloop_get_api;
    decltype(&::pa_threaded_mainloop_lock) pa_threaded_mainloop_lock;
    decltype(&::pa_threaded_mainloop_new) pa_threaded_mainloop_new;
    decltype(&::pa_threaded_mainloop_start) pa_threaded_mainloop_start;
    decltype(&::pa_threaded_mainloop_stop) pa_threaded_mainloop_stop;
    decltype(&::pa_threaded_mainloop_unlock) pa_threaded_mainloop_unlock;
};

namespace {

template <typename F>
bool bind(void* library, F& slot, const char* name) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    return slot != nullptr;
}

// Loaded once per process and never unloaded: its threads may outlive any one speaker's teardown.
const PulseApi* loadPulse() {
    static const PulseApi* const loaded = [] () -> const PulseApi* {
        void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        static PulseApi api{};
        const bool complete =
               bind(library, api.pa_context_connect, "pa_context_connect") &&
               bind(library, api.pa_context_disconnect, "pa_context_disconnect") &&
               bind(library, api.pa_context_get_state, "pa_context_get_state") &&
               bind(library, api.pa_context_new, "pa_context_new") &&
               bind(library, api.pa_context_set_state_callback, "pa_context_set_state_callback") &&
               bind(library, api.pa_context_unref, "pa_context_unref") &&
               bind(library, api.pa_operation_unref, "pa_operation_unref") &&
               bind(library, api.pa_proplist_free, "pa_proplist_free") &&
               bind(library, api.pa_proplist_new, "pa_proplist_new") &&
               bind(library, api.pa_proplist_sets, "pa_proplist_sets") &&
               bind(library, api.pa_stream_begin_write, "pa_stream_begin_write") &&
               bind(library, api.pa_stream_cancel_write, "pa_stream_cancel_write") &&
               bind(library, api.pa_stream_connect_playback, "pa_stream_connect_playback") &&
               bind(library, api.pa_stream_cork, "pa_stream_cork") &&
               bind(library, api.pa_stream_disconnect, "pa_stream_disconnect") &&
               bind(library, api.pa_stream_get_buffer_attr, "pa_stream_get_buffer_attr") &&
               bind(library, api.pa_stream_get_latency, "pa_stream_get_latency") &&
               bind(library, api.pa_stream_get_state, "pa_stream_get_state") &&
               bind(library, api.pa_stream_new_with_proplist, "pa_stream_new_with_proplist") &&
               bind(library, api.pa_stream_set_state_callback, "pa_stream_set_state_callback") &&
               bind(library, api.pa_stream_set_write_callback, "pa_stream_set_write_callback") &&
               bind(library, api.pa_stream_unref, "pa_stream_unref") &&
               bind(library, api.pa_stream_write, "pa_stream_write") &&
               bind(library, api.pa_threaded_mainloop_free, "pa_threaded_mainloop_free") &&
               bind(library, api.pa_threaded_mainloop_get_api, "pa_threaded_mainloop_get_api") &&
               bind(library, api.pa_threaded_mainloop_lock, "pa_threaded_mainloop_lock") &&
               bind(library, api.pa_threaded_mainloop_new, "pa_threaded_mainloop_new") &&
               bind(library, api.pa_threaded_mainloop_start, "pa_threaded_mainloop_start") &&
               bind(library, api.pa_threaded_mainloop_stop, "pa_threaded_mainloop_stop") &&
               bind(library, api.pa_threaded_mainloop_unlock, "pa_threaded_mainloop_unlock");
        if (complete) return &api;
        dlclose(library);
        return nullptr;
    }();
    return loaded;
}

}  // namespace

namespace {

constexpr std::uint32_t kBytesPerFrame = 2;
// The buffer and the slack are sized for a busy desktop, where a thread can wait tens of
// milliseconds for a core: a smaller buffer ran dry inside tones and left gaps between them.
constexpr std::uint32_t kTargetLatencyMs = PulseSpeaker::kTargetLatencyMs;
constexpr std::uint32_t kRequestMs = 5;
constexpr auto kConnectWait = std::chrono::milliseconds(1000);
// A failed connection is tried again at the first call after the interval, which doubles with
// every attempt that fails, up to a minute: a desktop without a server is not asked per tone.
constexpr auto kRetryInterval = std::chrono::milliseconds(1000);
constexpr auto kLongestRetryInterval = std::chrono::milliseconds(60000);
// A stream that takes no data for this long past a tone's end is stalled (a device waking up, a
// server that hangs): calls then keep time by the clock until it moves again, and after
// kDropAfterStall the connection is given up for a fresh one.
constexpr auto kStallLimit = std::chrono::milliseconds(500);
constexpr auto kDropAfterStall = std::chrono::seconds(5);

constexpr std::uint64_t framesFor(std::uint64_t ms) { return ms * PulseSpeaker::kSampleRate / 1000; }

}  // namespace

PulseSpeaker::PulseSpeaker(std::chrono::milliseconds pauseAfter)
    : pauseFrames(framesFor(static_cast<std::uint64_t>(std::max<std::int64_t>(pauseAfter.count(), 0)))),
      retryInterval(kRetryInterval) {}

void PulseSpeaker::start() {
    pa = loadPulse();
    if (pa == nullptr) return;
    mainloop = pa->pa_threaded_mainloop_new();
    if (mainloop == nullptr || pa->pa_threaded_mainloop_start(mainloop) < 0) {
        if (mainloop != nullptr) pa->pa_threaded_mainloop_free(mainloop);
        mainloop = nullptr;
        return;
    }
    pa->pa_threaded_mainloop_lock(mainloop);
    connect();
    pa->pa_threaded_mainloop_unlock(mainloop);
    // A local server answers within milliseconds; the first tune should not be lost to the handshake.
    std::unique_lock lock(mutex);
    progress.wait_for(lock, kConnectWait, [this] { return ready || failed; });
}

PulseSpeaker::~PulseSpeaker() {
    if (mainloop == nullptr) return;
    // Let the end of the last tone come out of the speaker before the stream goes.
    pa_usec_t latency = 0;
    int negative = 0;
    bool sounding = false;
    pa->pa_threaded_mainloop_lock(mainloop);
    {
        std::lock_guard lock(mutex);
        sounding = ready && idleFrames < framesFor(200);
    }
    if (sounding && stream != nullptr && pa->pa_stream_get_latency(stream, &latency, &negative) < 0) latency = 0;
    pa->pa_threaded_mainloop_unlock(mainloop);
    if (sounding && negative == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(std::min<pa_usec_t>(latency, 200'000)));

    pa->pa_threaded_mainloop_lock(mainloop);
    disconnect();
    pa->pa_threaded_mainloop_unlock(mainloop);
    pa->pa_threaded_mainloop_stop(mainloop);
    pa->pa_threaded_mainloop_free(mainloop);
}

void PulseSpeaker::DosBeep(std::uint32_t frequency, std::uint32_t ms) { play(frequency, ms); }

void PulseSpeaker::DosSleep(std::uint32_t ms) { play(0, ms); }

bool PulseSpeaker::connected() {
    std::call_once(started, &PulseSpeaker::start, this);
    std::lock_guard lock(mutex);
    return ready;
}

void PulseSpeaker::play(std::uint32_t frequency, std::uint32_t ms) {
    std::call_once(started, &PulseSpeaker::start, this);
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(ms);
    reconnectIfDue();

    std::unique_lock lock(mutex);
    if (stalled && start - stalledSince >= kDropAfterStall) {
        lock.unlock();
        dropConnection();
        lock.lock();
    }
    const std::uint64_t frames = framesFor(ms);
    // Without a stream nothing sounds, and a melody costs nothing: the window goes on at once.
    if (!ready) return;
    if (stalled || frames == 0) {
        lock.unlock();
        std::this_thread::sleep_until(deadline);
        return;
    }
    // Joins the end of what is queued, or starts now when the queue has run dry.
    const std::uint64_t ownStream = generation;
    const std::uint64_t end = std::max(queuedEnd, written) + frames;
    queue.push_back({frequency, frames});
    queuedEnd = end;
    idleFrames = 0;
    if (corked) {
        corked = false;
        lock.unlock();
        pa->pa_threaded_mainloop_lock(mainloop);
        if (stream != nullptr) {
            if (pa_operation* op = pa->pa_stream_cork(stream, 0, nullptr, nullptr)) pa->pa_operation_unref(op);
        }
        pa->pa_threaded_mainloop_unlock(mainloop);
        lock.lock();
    }
    // Returning a little before the end is written lets the caller queue the next step in time.
    const bool done = progress.wait_until(lock, deadline + kStallLimit,
                                          [&] { return !ready || generation != ownStream || written + leadFrames >= end; });
    if (!done) {
        // What did not get out in time would only sound late; the melody goes on by the clock.
        queue.clear();
        queuedEnd = written;
        stalled = true;
        stalledSince = Clock::now();
    }
    if (done && ready && generation == ownStream) return;
    lock.unlock();
    std::this_thread::sleep_until(deadline);
}

void PulseSpeaker::connect() {
    {
        std::lock_guard lock(mutex);
        lastAttempt = Clock::now();
        failed = false;
        ++attempts;
    }
    context = pa->pa_context_new(pa->pa_threaded_mainloop_get_api(mainloop), "Scrubbix");
    if (context == nullptr) {
        std::lock_guard lock(mutex);
        failed = true;
        return;
    }
    pa->pa_context_set_state_callback(context, &PulseSpeaker::onContextState, this);
    // No autospawn: a game should not start a sound server of its own.
    if (pa->pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        std::lock_guard lock(mutex);
        failed = true;
    }
}

void PulseSpeaker::disconnect() {
    if (stream != nullptr) {
        pa->pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa->pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa->pa_stream_disconnect(stream);
        pa->pa_stream_unref(stream);
        stream = nullptr;
    }
    if (context != nullptr) {
        pa->pa_context_set_state_callback(context, nullptr, nullptr);
        pa->pa_context_disconnect(context);
        pa->pa_context_unref(context);
        context = nullptr;
    }
    std::lock_guard lock(mutex);
    ready = false;
    queue.clear();
    progress.notify_all();
}

void PulseSpeaker::reconnectIfDue() {
    if (mainloop == nullptr) return;
    {
        std::lock_guard lock(mutex);
        if (!failed || Clock::now() - lastAttempt < retryInterval) return;
        retryInterval = std::min(retryInterval * 2, std::chrono::duration_cast<Clock::duration>(kLongestRetryInterval));
    }
    pa->pa_threaded_mainloop_lock(mainloop);
    disconnect();
    connect();
    pa->pa_threaded_mainloop_unlock(mainloop);
}

void PulseSpeaker::dropConnection() {
    pa->pa_threaded_mainloop_lock(mainloop);
    disconnect();
    pa->pa_threaded_mainloop_unlock(mainloop);
    std::lock_guard lock(mutex);
    failed = true;
    lastAttempt = Clock::now();
}

void PulseSpeaker::render(std::int16_t* out, std::size_t frames) {
    while (frames > 0) {
        if (queue.empty()) {
            std::fill_n(out, frames, std::int16_t{0});
            written += frames;
            idleFrames += frames;
            phase = 0.0;
            return;
        }
        Segment& segment = queue.front();
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(segment.frames, frames));
        // Above half the sample rate a square wave cannot be drawn; the speaker stays silent there.
        if (segment.frequency == 0 || std::uint64_t{segment.frequency} * 2 >= kSampleRate) {
            std::fill_n(out, n, std::int16_t{0});
            phase = 0.0;
        } else {
            // The phase runs on from tone to tone so a change of pitch adds no stray edge.
            const double step = static_cast<double>(segment.frequency) / kSampleRate;
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = phase < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
                phase += step;
                if (phase >= 1.0) phase -= 1.0;
            }
        }
        out += n;
        frames -= n;
        written += n;
        segment.frames -= n;
        if (segment.frames == 0) queue.pop_front();
    }
}

void PulseSpeaker::onContextState(pa_context* context, void* userdata) {
    auto* self = static_cast<PulseSpeaker*>(userdata);
    const PulseApi* pa = self->pa;
    switch (pa->pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        const pa_sample_spec format{PA_SAMPLE_S16LE, kSampleRate, 1};
        pa_proplist* props = pa->pa_proplist_new();
        pa->pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
        self->stream = pa->pa_stream_new_with_proplist(context, "Speaker", &format, nullptr, props);
        pa->pa_proplist_free(props);
        if (self->stream == nullptr) break;
        pa->pa_stream_set_state_callback(self->stream, &PulseSpeaker::onStreamState, self);
        pa->pa_stream_set_write_callback(self->stream, &PulseSpeaker::onWrite, self);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(framesFor(kTargetLatencyMs) * kBytesPerFrame);
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(framesFor(kRequestMs) * kBytesPerFrame);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                          PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa->pa_stream_connect_playback(self->stream, nullptr, &attr, flags, nullptr, nullptr) < 0) break;
        return;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        break;
    default:
        return;
    }
    std::lock_guard lock(self->mutex);
    self->ready = false;
    self->failed = true;
    self->queue.clear();
    self->progress.notify_all();
}

void PulseSpeaker::onStreamState(pa_stream* stream, void* userdata) {
    auto* self = static_cast<PulseSpeaker*>(userdata);
    const PulseApi* pa = self->pa;
    const pa_stream_state_t state = pa->pa_stream_get_state(stream);
    std::lock_guard lock(self->mutex);
    if (state == PA_STREAM_READY) {
        const pa_buffer_attr* attr = pa->pa_stream_get_buffer_attr(stream);
        const std::uint64_t request = attr != nullptr ? attr->minreq / kBytesPerFrame : framesFor(kRequestMs);
        // One server request plus room for a busy desktop to wake the caller for the next step.
        self->leadFrames = request + framesFor(PulseSpeaker::kCallerSlackMs);
        self->written = 0;
        self->queuedEnd = 0;
        self->idleFrames = 0;
        self->corked = false;
        self->stalled = false;
        self->queue.clear();
        ++self->generation;
        self->ready = true;
        self->retryInterval = kRetryInterval;
        self->progress.notify_all();
    } else if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        self->ready = false;
        self->failed = true;
        self->queue.clear();
        self->progress.notify_all();
    }
}

void PulseSpeaker::onWrite(pa_stream* stream, std::size_t bytes, void* userdata) {
    auto* self = static_cast<PulseSpeaker*>(userdata);
    const PulseApi* pa = self->pa;
    bool cork = false;
    while (bytes >= kBytesPerFrame) {
        void* data = nullptr;
        std::size_t n = bytes;
        if (pa->pa_stream_begin_write(stream, &data, &n) < 0 || data == nullptr) return;
        n -= n % kBytesPerFrame;
        if (n == 0) {
            pa->pa_stream_cancel_write(stream);
            return;
        }
        {
            std::lock_guard lock(self->mutex);
            self->render(static_cast<std::int16_t*>(data), n / kBytesPerFrame);
            self->stalled = false;
            if (!self->corked && self->idleFrames >= self->pauseFrames) cork = self->corked = true;
        }
        pa->pa_stream_write(stream, data, n, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= n;
    }
    self->progress.notify_all();
    if (cork) {
        if (pa_operation* op = pa->pa_stream_cork(stream, 1, nullptr, nullptr)) pa->pa_operation_unref(op);
    }
}
