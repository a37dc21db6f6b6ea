#pragma once

#include "MonitorRecorder.h"
#include "SignalAnalysis.h"
#include "shell/sound/PulseSpeaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// A speaker on the test server and a recorder on its sink. Without the server the test fails,
// unless SCRUBBIX_NO_SOUND_TEST asks to skip it.
class SoundServerTest : public testing::Test {
protected:
    static constexpr double kRate = MonitorRecorder::kSampleRate;
    static constexpr int kThreshold = 1000;                          // of 32767; the speaker plays ~6000
    static constexpr std::size_t kEdge = MonitorRecorder::kSampleRate / 1000;  // 1 ms bridges a square edge

    void SetUp() override {
        if (std::getenv("SCRUBBIX_NO_SOUND_TEST") != nullptr) GTEST_SKIP() << "SCRUBBIX_NO_SOUND_TEST is set";
        const char* server = std::getenv("PULSE_SERVER");
        ASSERT_NE(server, nullptr) << "PULSE_SERVER is not set: run the sound tests under "
                                      "tools/test-services.sh, or set SCRUBBIX_NO_SOUND_TEST to skip them";
        speaker = std::make_unique<PulseSpeaker>();
        ASSERT_TRUE(speaker->connected()) << "cannot play on the sound server " << server
                                         << ": is it running? tools/test-services.sh starts one";
        recorder = std::make_unique<MonitorRecorder>();
        ASSERT_TRUE(recorder->ok()) << "cannot record scrubbix_test.monitor on " << server << ": "
                                    << recorder->error();
    }

    static double ms(std::size_t samples) { return static_cast<double>(samples) * 1000.0 / kRate; }
    static double ms(Span span) { return ms(span.end - span.begin); }

    std::unique_ptr<PulseSpeaker> speaker;
    std::unique_ptr<MonitorRecorder> recorder;
};
