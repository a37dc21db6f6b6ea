/*
 * Runs the work done when a level is completed against a real score file and a speaker that writes
 * down its beeps. The fixture gives the session one-step tunes, so the recorded beep tells which
 * tune was played. Tests set the stored best and the move count, complete the level, then compare
 * texts, tune and the bytes on disk, including when the write happens in relation to the tune and
 * to work handed aside. The remaining tests cover the random seed, the texts of the facts and the
 * reason shown when a best could not be stored.
 */
#include "game/EnvironmentalFacts.h"
#include "game/LevelComplete.h"
#include "game/Random.h"
#include "tests/support/FakeWorkAside.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/ScoreFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Scores are 16-bit words, so this level's word is bytes 12 and 13 of the file, with a neighbour
// on either side to watch.
constexpr std::uint16_t kLevel = 6;
// The speaker's note of a beep, frequency then duration; it must match the tune steps set in the
// fixture.
const std::string kRecordTone = "beep 880 120";
const std::string kNoRecordTone = "beep 220 300";

// One completion and what should come of it. A best of 0 means the level was never completed and
// shows as "***".
struct Completion {
    std::uint16_t best;
    std::int32_t moves;
    const char* bestText;
    const char* message;
    std::uint16_t wordAfter;
    // A reference, so it has to be bound to a string that outlives the table, as the two constants
    // above do.
    const std::string& tone;
};

class LevelCompleteTest : public testing::Test {
protected:
    LevelCompleteTest() {
        session.level = kLevel;
        session.scoreFile = scores.file();
        session.tunes.recordTune.steps = {{.frequency = 880, .duration = 120}};
        session.tunes.noRecordTune.steps = {{.frequency = 220, .duration = 300}};
    }
    ScoreFixture scores;
    GameSession session;
    RecordingSpeaker speaker;
};

TEST_F(LevelCompleteTest, EachOutcomeStoresARecordBeforeItsTuneAndShowsItsTexts) {
    // Only a first completion or a lower count changes the word; a tie or a worse result leaves it
    // and gets the other tune. A first completion in 70000 moves is stored as 65535, the most a
    // 16-bit word holds.
    const std::vector<Completion> cases = {
        {0, 17, "***", "First time to complete this level!", 17, kRecordTone},
        {40, 45, "40", "Sorry, previous best was 5 moves less!", 40, kNoRecordTone},
        {40, 33, "40", "New Best Score!", 33, kRecordTone},
        {40, 40, "40", "You tied your previous best score!", 40, kNoRecordTone},
        // Beyond 16 bits the difference is still the whole one.
        {40, 70000, "40", "Sorry, previous best was 69960 moves less!", 40, kNoRecordTone},
        {0, 70000, "***", "First time to complete this level!", 65535, kRecordTone},
    };
    for (const Completion& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", moves " << c.moves);
        scores.setWord(kLevel, c.best);
        // The neighbours get values of their own, so that a write to the wrong word shows in the
        // comparison at the end.
        scores.setWord(kLevel - 1, 1234);
        scores.setWord(kLevel + 1, 4321);
        const std::vector<std::uint8_t> before = scores.bytes();
        session.moves = c.moves;
        speaker.calls.clear();
        std::vector<std::uint16_t> wordWhilePlaying;
        // Reads the file at the moment of the beep, which is how the order of store and tune
        // becomes visible. It is set anew in each turn because the vector it fills belongs to that
        // turn.
        speaker.onBeep = [&] { wordWhilePlaying.push_back(scores.wordOnDisk(kLevel)); };

        const LevelCompleteTexts texts = completeLevel(session, speaker);

        EXPECT_EQ(texts.moves, std::to_string(c.moves));
        EXPECT_EQ(texts.best, c.bestText);
        EXPECT_EQ(texts.message, c.message);
        EXPECT_EQ(speaker.calls, std::vector<std::string>{c.tone});
        EXPECT_EQ(wordWhilePlaying, std::vector<std::uint16_t>{c.wordAfter}) << "on disk before the tune plays";
        EXPECT_EQ(texts.storeError, 0);
        EXPECT_EQ(scores.word(kLevel), c.wordAfter);
        std::vector<std::uint8_t> after = scores.bytes();
        // Puts the level's own two bytes back to their old values, so the whole-file comparison
        // fails only for a change elsewhere.
        after[2 * kLevel] = before[2 * kLevel];
        after[2 * kLevel + 1] = before[2 * kLevel + 1];
        EXPECT_EQ(after, before) << "only the level's own word may change";
    }
}

TEST_F(LevelCompleteTest, WithSoundOffEveryOutcomeIsSilentButShowsAndWritesTheSame) {
    session.settings.soundOn = 0;
    const std::vector<Completion> cases = {
        {0, 12, "***", "First time to complete this level!", 12, kRecordTone},
        {30, 31, "30", "Sorry, previous best was 1 moves less!", 30, kNoRecordTone},
        {30, 29, "30", "New Best Score!", 29, kRecordTone},
        {30, 30, "30", "You tied your previous best score!", 30, kNoRecordTone},
    };
    for (const Completion& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", moves " << c.moves);
        scores.setWord(kLevel, c.best);
        session.moves = c.moves;
        const LevelCompleteTexts texts = completeLevel(session, speaker);
        EXPECT_EQ(texts.best, c.bestText);
        EXPECT_EQ(texts.message, c.message);
        EXPECT_EQ(scores.word(kLevel), c.wordAfter);
    }
    // Nothing clears the calls between cases, so one check here covers all four.
    EXPECT_TRUE(speaker.calls.empty());
}

TEST_F(LevelCompleteTest, ARecordTheDiskRefusesStillGetsItsVerdictAndTuneAndSaysWhy) {
    // On Linux this device reads as zeros and fails writes with ENOSPC. The level therefore looks
    // never completed, and the store of the new best fails.
    ScoreFile full{.stream = std::fopen("/dev/full", "r+b")};
    ASSERT_NE(full.stream, nullptr);
    session.scoreFile = full;
    session.moves = 21;
    const LevelCompleteTexts texts = completeLevel(session, speaker);
    EXPECT_EQ(texts.storeError, ENOSPC);
    EXPECT_EQ(texts.message, "First time to complete this level!");
    EXPECT_EQ(speaker.calls, std::vector<std::string>{kRecordTone});
    // The device itself would give 0, so 21 can only come from what the run still holds in memory.
    EXPECT_EQ(readBestScore(session.scoreFile, kLevel), 21) << "kept for the rest of the run";
    closeScoreFile(session.scoreFile);
}

// Stores may wait seconds for another game's lock: the window hands them aside, and nothing of a
// record is written outside that.
TEST_F(LevelCompleteTest, TheStoresOfARecordRunAsideAndNothingElseDoes) {
    FakeWorkAside aside;
    session.workAside = &aside;
    std::vector<std::uint16_t> onDisk;
    // The hooks read the disk just before and just after the work handed aside; 40 and then 33
    // places the write between them.
    aside.before = [&](ReadProgress*) { onDisk.push_back(scores.wordOnDisk(kLevel)); };
    aside.after = [&] { onDisk.push_back(scores.wordOnDisk(kLevel)); };
    scores.setWord(kLevel, 40);
    session.moves = 33;
    EXPECT_EQ(completeLevel(session, speaker).message, "New Best Score!");
    EXPECT_EQ(aside.calls, (std::vector<std::string>{"wait"}));
    EXPECT_EQ(onDisk, (std::vector<std::uint16_t>{40, 33})) << "written inside the work aside";
    aside.calls.clear();
    // The best is now 33 from the completion above, hence the 17 moves in the message.
    session.moves = 50;
    EXPECT_EQ(completeLevel(session, speaker).message, "Sorry, previous best was 17 moves less!");
    EXPECT_TRUE(aside.calls.empty()) << "no record, nothing to store";
}

TEST_F(LevelCompleteTest, TheFactComesFromTheRandomGenerator) {
    // State 1 gives the number 16838, and 16838 mod 13 is 3.
    session.randomState = 1;
    const LevelCompleteTexts first = completeLevel(session, speaker);
    EXPECT_EQ(first.factIndex, 3u);
    EXPECT_EQ(first.fact, environmentalFacts[3]);
    EXPECT_NE(session.randomState, 1u) << "each completion draws anew";
}

TEST(RandomSeed, HundredthsGoInTheHighByteAndMinutesInTheLow) {
    // Runs started at equal minutes and hundredths (10:07:03.25 and 14:07:41.25) draw alike.
    struct Case {
        unsigned minutes, hundredths;
        std::uint32_t seed;
        std::uint16_t first;
    };
    // The seed is hundredths * 256 + minutes: 25 * 256 + 7 = 6407 and 99 * 256 + 59 = 25403. A run
    // started at 0 and 0 gets seed 0, and its first number is 0 too.
    for (const Case c : {Case{7, 25, 6407, 10772}, Case{59, 99, 25403, 22792}, Case{0, 0, 0, 0}}) {
        GameSession session;
        seedRandom(session, c.minutes, c.hundredths);
        EXPECT_EQ(session.randomState, c.seed) << c.minutes << ":" << c.hundredths;
        EXPECT_EQ(nextRandom(session), c.first) << c.minutes << ":" << c.hundredths;
    }
}

// Each fact is a heading line, then figures, then a source line in brackets. The headings are
// compared in full and in order, so moving a fact in the table fails here.
TEST(EnvironmentalFacts, AllThirteenHaveTheirHeadingFiguresAndSource) {
    const char* const headings[kFactCount] = {
        "Tons of carbon entering the earth's atmosphere every year through the burning of fossil fuels:",
        "Tons of ozone-destroying chlorofluorocarbons (CFCs) produced worldwide in:",
        "Total world energy research and development budget 1990: (Of the 21 International Energy Agency "
        "countries)",
        "Total IEA funding for renewable energy in 1979:",
        "Amount spent on nuclear research in Japan per person per year:",
        "Number of new cars produced in eight hours:",
        "Number of private vehicles in the world in 1950:",
        "Tropical forest lost:",
        "Annual increase in tropical deforestation rate in past ten years:",
        "Top ten tropical forest countries and their annual deforestation rates:",
        "Paper consumption:",
        "Official development assistance from OECD countries (US$ billions, 1986 exchange rates and prices):",
        "Net Financial transfers to developing countries (US$ billions):",
    };
    for (std::size_t i = 0; i < kFactCount; ++i) {
        SCOPED_TRACE(testing::Message() << "fact " << i);
        const std::string fact(environmentalFacts[i]);
        EXPECT_GE(fact.size(), 152u);
        EXPECT_LE(fact.size(), 378u);
        const std::size_t firstBreak = fact.find('\n');
        ASSERT_NE(firstBreak, std::string::npos);
        EXPECT_EQ(fact.substr(0, firstBreak), headings[i]);
        const std::string lastLine = fact.substr(fact.rfind('\n') + 1);
        // Searching backwards from position 0 can only match at the start, which makes this a test
        // for how the line begins.
        EXPECT_EQ(lastLine.rfind("(Source: ", 0), 0u) << lastLine;
        EXPECT_EQ(lastLine.back(), ')');
        EXPECT_EQ(fact.find("\r"), std::string::npos);
        EXPECT_EQ(fact.find("\n\n\n"), std::string::npos);
        // Some headings contain years, so digits are looked for only between the first and the
        // last line break. A fact with a single break leaves this part empty and fails.
        const std::string figures = fact.substr(firstBreak, fact.rfind('\n') - firstBreak);
        EXPECT_NE(figures.find_first_of("0123456789"), std::string::npos) << "figures between heading and source";
    }
}

// The box after a best that waits names the cause, not the system's text for a busy lock, and
// says when the best is written instead.
TEST(ScoreNotStored, TheReasonNamesTheCauseAndWhenTheBestIsWritten) {
    const std::string later = "\nIt is written at the next new best or when the game ends.";
    EXPECT_EQ(scoreNotStoredReason(EWOULDBLOCK), "the score file is in use by another run of the game" + later);
    // Other errors are compared with the platform's own text for them, so the test does not depend
    // on its wording.
    EXPECT_EQ(scoreNotStoredReason(ENOSPC), std::string(std::strerror(ENOSPC)) + later);
    EXPECT_EQ(scoreNotStoredReason(EIO), std::string(std::strerror(EIO)) + later);
}

}  // namespace
