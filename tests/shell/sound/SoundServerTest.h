#pragma once

#include "MonitorRecorder.h"
#include "SignalAnalysis.h"
#include "shell/sound/PulseSpeaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Sets an environment variable for the life of the object.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : variable(name) {
        if (const char* old = std::getenv(name)) saved = old;
        setenv(name, value, 1);
    }
    ~EnvOverride() {
        if (saved)
            setenv(variable.c_str(), saved->c_str(), 1);
        else
            unsetenv(variable.c_str());
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    std::string variable;
    std::optional<std::string> saved;
};

// A speaker on the test server and a recorder on its sink. The sound tests have a sink of their
// own, so that whatever else plays meanwhile (the game under test, say) stays out of their
// recordings. Without the server the test fails, unless SCRUBBIX_NO_SOUND_TEST asks to skip it.
class SoundServerTest : public testing::Test {
protected:
    static constexpr const char* kSink = "scrubbix_sound_test";
    static constexpr double kRate = MonitorRecorder::kSampleRate;
    static constexpr int kThreshold = 1000;                          // of 32767; the speaker plays ~6000
    static constexpr std::size_t kEdge = MonitorRecorder::kSampleRate / 1000;  // 1 ms bridges a square edge
    // Sound with no silence longer than 10 ms counts as one stretch: tones that follow each other.
    static constexpr std::size_t kJoin = 10 * kEdge + 1;

    void SetUp() override {
        if (std::getenv("SCRUBBIX_NO_SOUND_TEST") != nullptr) GTEST_SKIP() << "SCRUBBIX_NO_SOUND_TEST is set";
        const char* server = std::getenv("PULSE_SERVER");
        ASSERT_NE(server, nullptr) << "PULSE_SERVER is not set: run the sound tests under "
                                      "tools/test-services.sh, or set SCRUBBIX_NO_SOUND_TEST to skip them";
        sink.emplace("PULSE_SINK", kSink);  // speakers made during the test play there
        speaker = std::make_unique<PulseSpeaker>();
        ASSERT_TRUE(speaker->connected()) << "cannot play on the sound server " << server
                                         << ": is it running? tools/test-services.sh starts one";
        recorder = std::make_unique<MonitorRecorder>((std::string(kSink) + ".monitor").c_str());
        ASSERT_TRUE(recorder->ok()) << "cannot record " << kSink << ".monitor on " << server << ": "
                                    << recorder->error() << " (tools/test-services.sh sets it up)";
    }

    static double ms(std::size_t samples) { return static_cast<double>(samples) * 1000.0 / kRate; }
    static double ms(Span span) { return ms(span.end - span.begin); }
    // "at 12.0 ms for 300.0 ms, ..." for failure messages.
    static std::string describe(const std::vector<Span>& spans) {
        std::string text;
        for (const Span& span : spans)
            text += (text.empty() ? "" : ", ") + std::string("at ") + std::to_string(ms(span.begin)) + " ms for " +
                    std::to_string(ms(span)) + " ms";
        return "sound " + (text.empty() ? std::string("nowhere") : text);
    }

    std::optional<EnvOverride> sink;
    std::unique_ptr<PulseSpeaker> speaker;
    std::unique_ptr<MonitorRecorder> recorder;
};
