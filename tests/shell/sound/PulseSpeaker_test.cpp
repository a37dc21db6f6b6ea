#include "SoundServerTest.h"
#include "game/TunePlayer.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double elapsedMs(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

constexpr const char* kNoServer = "unix:/nonexistent/scrubbix-no-server";

}  // namespace

using PulseSpeakerTest = SoundServerTest;

TEST_F(PulseSpeakerTest, TonesAndRestsKeepTheirPitchAndLength) {
    enum class Kind { tone, sleep, silentBeep };
    struct Step {
        Kind kind;
        std::uint32_t frequency;
        std::uint32_t ms;
    };
    // 0 Hz is silence, and so is a pitch above half the sample rate, which could only alias.
    const Step steps[] = {{Kind::tone, 440, 300},      {Kind::sleep, 0, 150},        {Kind::tone, 1000, 150},
                          {Kind::silentBeep, 0, 120},  {Kind::tone, 131, 200},       {Kind::silentBeep, 30000, 80},
                          {Kind::sleep, 0, 40},        {Kind::tone, 784, 100}};
    for (const Step& step : steps) {
        if (step.kind == Kind::sleep)
            speaker->DosSleep(step.ms);
        else
            speaker->DosBeep(step.frequency, step.ms);
    }
    const auto samples = recorder->finish();

    const auto spans = soundSpans(samples, kThreshold, kJoin);
    ASSERT_EQ(spans.size(), 4u) << describe(spans);
    const int peak = peakLevel(samples);
    EXPECT_GT(peak, 32767 / 20) << "too quiet";
    EXPECT_LT(peak, 32767 / 2) << "too loud";
    std::size_t tone = 0;
    double silence = 0;
    for (const Step& step : steps) {
        if (step.kind != Kind::tone) {
            silence += step.ms;
            continue;
        }
        const Span span = spans[tone];
        if (tone > 0) {
            EXPECT_NEAR(ms(span.begin - spans[tone - 1].end), silence, 15.0) << "before " << step.frequency;
        }
        EXPECT_NEAR(ms(span), step.ms, 15.0) << step.frequency << " Hz";
        EXPECT_NEAR(edgeFrequency(samples, span, kThreshold, kRate), step.frequency, step.frequency * 0.02);
        silence = 0;
        ++tone;
    }
}

TEST_F(PulseSpeakerTest, TonesOfATuneFollowEachOtherWithoutSilence) {
    Tune tune;
    for (std::uint32_t frequency : {523u, 659u, 784u, 659u}) tune.steps.push_back({frequency, 120, 0});
    const auto start = Clock::now();
    playTune(tune, *speaker);
    // Each call blocks for its tone; the last may hand over early by what the buffer holds.
    EXPECT_GE(elapsedMs(start), 480.0 - PulseSpeaker::kTargetLatencyMs - PulseSpeaker::kCallerSlackMs - 5.0);
    const auto samples = recorder->finish();

    const auto spans = soundSpans(samples, kThreshold, kJoin);
    ASSERT_EQ(spans.size(), 1u) << "a silence of more than 10 ms between tones" << "; " << describe(spans);
    const Span whole = spans[0];
    EXPECT_LE(ms(longestQuietRun(samples, whole, kThreshold)), 10.0);
    EXPECT_NEAR(ms(whole), 480.0, 15.0);
    const std::size_t quarter = (whole.end - whole.begin) / 4;
    for (std::size_t i = 0; i < 4; ++i) {
        const Span middle{whole.begin + i * quarter + 10 * kEdge, whole.begin + (i + 1) * quarter - 10 * kEdge};
        const double expected = tune.steps[i].frequency;
        EXPECT_NEAR(edgeFrequency(samples, middle, kThreshold, kRate), expected, expected * 0.02) << "tone " << i;
    }
}

TEST_F(PulseSpeakerTest, ToneAfterThePausedStreamResumesSoundsInFull) {
    PulseSpeaker pausing(std::chrono::milliseconds(100));
    ASSERT_TRUE(pausing.connected());
    pausing.DosBeep(440, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    pausing.DosBeep(660, 150);
    pausing.DosBeep(880, 150);
    const auto samples = recorder->finish();

    const auto spans = soundSpans(samples, kThreshold, kJoin);
    ASSERT_EQ(spans.size(), 2u) << describe(spans);
    EXPECT_NEAR(ms(spans[0]), 100.0, 15.0);
    EXPECT_NEAR(ms(spans[1]), 300.0, 15.0);
    const Span opening{spans[1].begin, spans[1].begin + (spans[1].end - spans[1].begin) / 2 - kEdge};
    EXPECT_NEAR(edgeFrequency(samples, opening, kThreshold, kRate), 660.0, 660.0 * 0.02);
}

TEST_F(PulseSpeakerTest, SpeakerThatFoundNoServerSoundsOnceOneIsThere) {
    std::optional<PulseSpeaker> late;
    {
        EnvOverride none("PULSE_SERVER", kNoServer);
        late.emplace();
        late->DosBeep(440, 50);  // the first call is what seeks the server
    }
    ASSERT_FALSE(late->connected());
    // The next attempt to connect comes with a call after the retry interval.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    late->DosSleep(10);
    for (int i = 0; i < 200 && !late->connected(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(late->connected());
    late->DosBeep(784, 200);
    const auto samples = recorder->finish();

    const auto spans = soundSpans(samples, kThreshold, kJoin);
    ASSERT_EQ(spans.size(), 1u) << "only the tone played while connected sounds" << "; " << describe(spans);
    EXPECT_NEAR(ms(spans[0]), 200.0, 15.0);
    EXPECT_NEAR(edgeFrequency(samples, spans[0], kThreshold, kRate), 784.0, 784.0 * 0.02);
}

// Without a server a melody costs nothing: the first call seeks the server once, and the calls of
// a whole melody after it neither wait out their lengths nor seek it again (waiting, they would
// reach the retry interval and try anew).
TEST(PulseSpeakerWithoutServer, AMissingServerIsSoughtOnceAndCallsDoNotWait) {
    EnvOverride none("PULSE_SERVER", kNoServer);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    {
        PulseSpeaker speaker;
        EXPECT_FALSE(speaker.connected());
        EXPECT_EQ(speaker.connectionAttempts(), 1u);
        for (int tune = 0; tune < 3; ++tune) {
            for (int step = 0; step < 12; ++step) {
                speaker.DosBeep(440 + 20 * step, 100);
                speaker.DosSleep(60);
            }
        }
        EXPECT_FALSE(speaker.connected());
        EXPECT_EQ(speaker.connectionAttempts(), 1u) << "three melodies of 5.8 s took no retry";
    }
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out + err, "");
}
