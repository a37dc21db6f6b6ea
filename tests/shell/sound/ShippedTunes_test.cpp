#include "SoundServerTest.h"
#include "game/TunePlayer.h"
#include "formats/TuneFile.h"

#include <string>

namespace {

const std::string kTunePath = std::string(SCRUBBIX_RESOURCES_DIR) + "/tunes/" + kTuneFileName;

std::uint64_t lengthMs(const Tune& tune) {
    std::uint64_t total = 0;
    for (const TuneStep& step : tune.steps) total += step.duration;
    return total;
}

}  // namespace

TEST(ShippedTunes, EachSectionLoadsAndLastsOneToFourSeconds) {
    for (char key : {'0', '1', '2'}) {
        SCOPED_TRACE(std::string("section ") + key);
        Tune tune;
        char title[kTuneTitleSize];
        ASSERT_EQ(loadTune(kTunePath.c_str(), key, tune, title), 0);
        ASSERT_FALSE(tune.empty());
        EXPECT_NE(std::string(title, kTuneTitleSize).find_first_not_of(' '), std::string::npos) << "untitled";
        EXPECT_GE(lengthMs(tune), 1000u);
        EXPECT_LE(lengthMs(tune), 4000u);
        for (const TuneStep& step : tune.steps) {
            if (step.isRest == 0) {
                EXPECT_GT(step.frequency, 0u) << "a tone without a pitch";
            }
        }
    }
}

using ShippedTuneSound = SoundServerTest;

TEST_F(ShippedTuneSound, RestartTuneSoundsAsItsStepsSay) {
    Tune tune;
    ASSERT_EQ(loadTune(kTunePath.c_str(), '1', tune, nullptr), 0);
    ASSERT_FALSE(tune.empty());
    playTune(tune, *speaker);
    const auto samples = recorder->finish();

    // Tones in a row make one stretch of sound, a rest the silence up to the next.
    struct Expected {
        double soundMs = 0;
        double silenceBeforeMs = 0;
    };
    std::vector<Expected> expected;
    bool inSound = false;
    double silence = 0;
    for (const TuneStep& step : tune.steps) {
        if (step.isRest != 0) {
            silence += step.duration;
            inSound = false;
            continue;
        }
        if (!inSound) expected.push_back({0, expected.empty() ? 0 : silence});
        expected.back().soundMs += step.duration;
        silence = 0;
        inSound = true;
    }

    const auto spans = soundSpans(samples, kThreshold, kJoin);
    ASSERT_EQ(spans.size(), expected.size()) << describe(spans);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_NEAR(ms(spans[i]), expected[i].soundMs, 15.0) << "stretch " << i;
        if (i > 0) {
            EXPECT_NEAR(ms(spans[i].begin - spans[i - 1].end), expected[i].silenceBeforeMs, 15.0);
        }
    }
}
