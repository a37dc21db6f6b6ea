#include "game/LevelLoading.h"

#include "game/LevelComplete.h"
#include "game/Moves.h"
#include "game/Navigation.h"
#include "game/StatusText.h"
#include "formats/LevelDataFile.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/FakeWorkAside.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

std::string lines(std::size_t count, const std::string& level) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += level + "\n";
    return out;
}

// Three levels, each solved by pushing right: one, two and three steps.
const std::string kThree =
    "; Collection heading\n\n"
    "Title: Near\n"
    "#####\n#@$.#\n#####\n\n"
    "; Middle\n"
    "######\n#@$ .#\n######\n\n"
    "#######\n#@$  .#\n#######\n";

// A game on built-in level 5 with 3 moves, a score file and a record file of its own; the
// level-complete dialog does the completion's work and then presses `button`.
struct Game {
    enum class Button { next, restart };

    Game() : fixture(LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, "XXXXX\nXMTCX\nXXXXX"))) {
        session.levelDataFile = fixture.file();
        session.scoreFile = scores.file();
        session.records.setPath(dir.path() / "records");
        session.tunes.restartTune.steps = {{.frequency = 440, .duration = 10}};
        session.level = 4;
        loadLevel(session, host);
        session.moves = 3;
        host.onLevelComplete = [this] {
            texts.push_back(completeLevel(session, host));
            if (button == Button::next) advanceAfterCompletion(session);
        };
        host.take();
    }
    // Opens `text` as the file `name`; the list, when shown, picks level `pick` (0-based).
    void open(const std::string& text, const std::string& name = "three.xsb", std::optional<std::size_t> pick = {}) {
        textHost.pick = [pick](const LevelCollection&) { return pick; };
        openLevelFile(session, host, textHost, dir.write(name, text));
    }
    void press(std::uint16_t command, int times = 1) {
        for (int i = 0; i < times; ++i) onDirection(session, host, command);
    }
    std::string where() const {
        return session.played.inCollection() ? session.played.fileName + " " + std::to_string(session.played.index + 1)
                                             : "built-in " + std::to_string(session.level + 1);
    }

    TempDir dir;
    LevelDataFixture fixture;
    ScoreFixture scores;
    GameSession session;
    FakeHost host{session};
    FakeTextLevelHost textHost;
    Button button = Button::next;
    std::vector<LevelCompleteTexts> texts;
};

TEST(CollectionPlay, ACollectionOpensItsListAndPlaysTheLevelChosen) {
    Game g;
    g.open(kThree, "three.xsb", 1);
    EXPECT_EQ(g.textHost.lists, (Calls{"three.xsb 3"}));
    EXPECT_EQ(g.where(), "three.xsb 2");
    EXPECT_EQ(drawBoard(g.session), "XXXXXX\nXMT CX\nXXXXXX");
    EXPECT_EQ(g.session.moves, 0);
    EXPECT_EQ(g.host.take(), (Calls{"title three.xsb, Level 2: Middle", "fit 18"}));
    g.press(CMD_LEFT);  // blocked: no move
    EXPECT_EQ(statusText(g.session), "three.xsb, Level 2: Middle");
    g.press(CMD_RIGHT);
    EXPECT_EQ(statusText(g.session), "three.xsb, Level 2: Middle, Moves=1");
    EXPECT_EQ(g.session.level, 4);  // the built-in level is not touched
    EXPECT_TRUE(g.session.history.canUndo());
    restartLevel(g.session, g.host);
    EXPECT_FALSE(g.session.history.canUndo());  // a fresh level has nothing to take back
}

TEST(CollectionPlay, AOneLevelFilePlaysAtOnceAndCancelChangesNothing) {
    Game g;
    g.open("#####\n#.$@#\n#####\n", "single.SOK");
    EXPECT_TRUE(g.textHost.lists.empty());
    EXPECT_EQ(g.where(), "single.SOK 1");
    EXPECT_EQ(statusText(g.session), "single.SOK, Level 1");

    Game c;
    c.open(kThree);  // the list ends with Cancel
    EXPECT_EQ(c.textHost.lists.size(), 1u);
    EXPECT_EQ(c.where(), "built-in 5");
    EXPECT_EQ(c.session.moves, 3);
    EXPECT_TRUE(c.host.take().empty());
}

// The file's name shows in full in the title and the status up to 100 bytes; a longer one is cut
// there, before a character that would not fit whole.
TEST(CollectionPlay, TheFileNameShowsInFullUpTo100Bytes) {
    const std::string e = "\xC3\xA9";  // two bytes
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {std::string(96, 'n') + ".xsb", std::string(96, 'n') + ".xsb"},
        {std::string(94, 'n') + e + ".sok", std::string(94, 'n') + e + ".sok"},
        {std::string(97, 'n') + ".xsb", std::string(97, 'n') + ".xs"},
        {std::string(98, 'n') + e + ".xsb", std::string(98, 'n') + e},
        {std::string(99, 'n') + e + ".xsb", std::string(99, 'n')},
        {std::string(150, 'n') + ".xsb", std::string(100, 'n')},
    };
    for (const Case& c : cases) {
        Game g;
        g.open("######\n#@$ .#\n######\n", c.name);
        EXPECT_EQ(statusText(g.session), c.shown + ", Level 1") << c.name.size();
        EXPECT_EQ(g.host.take(), (Calls{"title " + c.shown + ", Level 1", "fit 18"})) << c.name.size();
        g.press(CMD_RIGHT);
        EXPECT_EQ(statusText(g.session), c.shown + ", Level 1, Moves=1") << c.name.size();
    }
}

// A collection is read aside, where the player may cancel it: the game then stays as it was and
// nothing is told.
TEST(CollectionPlay, ACollectionIsReadAsideAndACancelledReadChangesNothing) {
    Game g;
    FakeWorkAside aside;
    g.session.workAside = &aside;
    g.open(kThree, "three.xsb", 1);
    EXPECT_EQ(aside.calls, (Calls{"progress Reading three.xsb ..."}));
    EXPECT_EQ(g.where(), "three.xsb 2");

    Game c;
    c.session.workAside = &aside;
    aside.before = [](ReadProgress* progress) {
        if (progress) progress->cancel = true;
    };
    const std::string before = drawBoard(c.session);
    c.open(lines(10'000, "#####\n#@$.#\n#####\n"), "many.xsb", 0);
    EXPECT_EQ(c.where(), "built-in 5");
    EXPECT_EQ(drawBoard(c.session), before);
    EXPECT_TRUE(c.textHost.lists.empty());
    EXPECT_TRUE(c.textHost.texts.empty());
    EXPECT_TRUE(c.host.take().empty());
}

TEST(CollectionPlay, ARefusedFileIsNamedAndTheGameStaysAsItWas) {
    Game g;
    const std::string before = drawBoard(g.session);
    g.open("#####\n#@$$.#\n#####\n", "bad.txt");
    EXPECT_EQ(g.textHost.texts, (Calls{"Cannot open level file bad.txt: level 1 has more pieces (2) than goals (1)."}));
    EXPECT_EQ(drawBoard(g.session), before);
    EXPECT_EQ(g.where(), "built-in 5");
    EXPECT_EQ(g.session.moves, 3);
    EXPECT_TRUE(g.host.take().empty());
}

TEST(CollectionPlay, NextPreviousAndRestartMoveThroughTheCollection) {
    Game g;
    g.open(kThree, "three.xsb", 0);
    g.session.settings.soundOn = 1;
    struct Step {
        const char* name;
        std::function<void(GameSession&, GameHost&)> command;
        const char* where;
    };
    const Step steps[] = {
        {"previous on the first stays", previousLevel, "three.xsb 1"},
        {"next", nextLevel, "three.xsb 2"},
        {"next", nextLevel, "three.xsb 3"},
        {"next on the last stays", nextLevel, "three.xsb 3"},
        {"previous", previousLevel, "three.xsb 2"},
        {"restart", restartLevel, "three.xsb 2"},
    };
    for (const Step& s : steps) {
        g.session.moves = 5;
        savePosition(g.session, g.host);
        g.host.take();
        s.command(g.session, g.host);
        EXPECT_EQ(g.where(), s.where) << s.name;
        EXPECT_EQ(g.session.moves, 0) << s.name;
        EXPECT_FALSE(g.session.saved.present()) << s.name;
        EXPECT_EQ(g.host.take().front(), std::string(s.name) == "restart" ? "beep 440 10" : "title " + std::string(statusText(g.session)))
            << s.name;
    }
    // Select Level returns to the built-in levels, Cancel stays.
    selectLevel(g.session, g.host);
    EXPECT_EQ(g.where(), "three.xsb 2");
    g.host.onSelectLevel = [&g] {
        g.session.level = 9;
        return 0;
    };
    selectLevel(g.session, g.host);
    EXPECT_EQ(g.where(), "built-in 10");
    EXPECT_EQ(statusText(g.session), "Level 10");
}

// Levels 1, 3 and 5 cannot be played: every way through the collection passes them over.
TEST(CollectionPlay, LevelsThatCannotBePlayedArePassedOver) {
    const std::string bad = "#####\n#$ .#\n#####\n\n";
    const std::string text = bad + "#####\n#@$.#\n#####\n\n" + bad + "######\n#@$ .#\n######\n\n" + bad;
    Game g;
    g.open(text, "gaps.xsb", 2);  // a pick of a level that cannot be played changes nothing
    EXPECT_EQ(g.where(), "built-in 5");
    g.open(text, "gaps.xsb", 1);
    EXPECT_EQ(g.where(), "gaps.xsb 2");
    struct Step {
        const char* name;
        std::function<void(GameSession&, GameHost&)> command;
        const char* where;
    };
    const Step steps[] = {
        {"previous: level 1 cannot be played", previousLevel, "gaps.xsb 2"},
        {"next passes level 3", nextLevel, "gaps.xsb 4"},
        {"next: level 5 cannot be played", nextLevel, "gaps.xsb 4"},
        {"previous passes level 3", previousLevel, "gaps.xsb 2"},
    };
    for (const Step& s : steps) {
        s.command(g.session, g.host);
        EXPECT_EQ(g.where(), s.where) << s.name;
    }
    g.press(CMD_RIGHT);  // solved: "~Next Level" goes on to level 4
    EXPECT_EQ(g.where(), "gaps.xsb 4");
}

TEST(CollectionPlay, CompletionOffersTheNextCollectionLevel) {
    Game g;
    g.open(kThree, "three.xsb", 1);
    g.press(CMD_RIGHT, 2);
    ASSERT_EQ(g.texts.size(), 1u);
    EXPECT_EQ(g.where(), "three.xsb 3");
    EXPECT_EQ(g.session.moves, 0);
    g.button = Game::Button::restart;
    g.press(CMD_RIGHT, 3);
    EXPECT_EQ(g.where(), "three.xsb 3");
    g.button = Game::Button::next;
    g.press(CMD_RIGHT, 3);  // on the last level "~Next Level" plays it again
    EXPECT_EQ(g.where(), "three.xsb 3");
    EXPECT_EQ(g.texts.size(), 3u);
}

TEST(CollectionPlay, ACollectionLevelIsJudgedAgainstItsOwnRecord) {
    Game g;
    g.scores.setWord(4, 99);
    const std::vector<std::uint8_t> scoresBefore = g.scores.bytes();
    g.open("######\n#    #\n#@$ .#\n######\n", "room.xsb");
    g.button = Game::Button::restart;
    struct Round {
        int detour;  // steps up and down again before the two pushes
        const char* best;
        const char* message;
    };
    const Round rounds[] = {
        {1, "***", "First time to complete this level!"},
        {2, "4", "Sorry, previous best was 2 moves less!"},  // 6 moves
        {1, "4", "You tied your previous best score!"},
        {0, "4", "New Best Score!"},
        {0, "2", "You tied your previous best score!"},
    };
    for (const Round& r : rounds) {
        for (int i = 0; i < r.detour; ++i) {
            g.press(CMD_UP);
            g.press(CMD_DOWN);
        }
        g.press(CMD_RIGHT, 2);
        ASSERT_FALSE(g.texts.empty());
        EXPECT_EQ(g.texts.back().best, r.best) << r.message;
        EXPECT_EQ(g.texts.back().message, r.message);
        EXPECT_EQ(g.texts.back().recordError, "");
    }
    EXPECT_EQ(g.scores.bytes(), scoresBefore);  // the built-in level's score is untouched
}

// Without a file the records live for the run: judged as ever, the player told at the first
// completion only.
TEST(CollectionPlay, RecordsWithoutAFileAreKeptForTheRunAndToldOnce) {
    Game g;
    g.session.records.setPath({});
    g.open("######\n#    #\n#@$ .#\n######\n", "room.xsb");
    g.button = Game::Button::restart;
    const char* bests[] = {"***", "2", "2"};
    for (std::size_t round = 0; round < std::size(bests); ++round) {
        g.press(CMD_RIGHT, 2);
        ASSERT_EQ(g.texts.size(), round + 1);
        EXPECT_EQ(g.texts.back().best, bests[round]);
        EXPECT_EQ(g.texts.back().recordsInMemoryOnly, round == 0) << round;
        EXPECT_EQ(g.texts.back().recordError, "");
    }
}

TEST(CollectionPlay, TheSameLevelInAnotherFileSharesItsRecord) {
    Game g;
    g.open(kThree, "three.xsb", 1);
    g.press(CMD_RIGHT, 2);
    ASSERT_EQ(g.texts.size(), 1u);
    // The same squares drawn with other floor letters, under another name, second in its file.
    g.open("#####\n#@$.#\n#####\n\nTitle: Renamed\n######\n#@$-.#\n######\n", "other.sok", 1);
    EXPECT_EQ(g.where(), "other.sok 2");
    g.press(CMD_RIGHT, 2);
    ASSERT_EQ(g.texts.size(), 2u);
    EXPECT_EQ(g.texts.back().best, "2");
    EXPECT_EQ(g.texts.back().message, "You tied your previous best score!");
}

TEST(CollectionPlay, ATextLevelsResultGoesToItsOwnRecordNotTheBuiltInScore) {
    Game g;
    g.scores.setWord(4, 17);
    const std::vector<std::uint8_t> before = g.scores.bytes();
    g.button = Game::Button::restart;
    const std::string sbx = "3 5\nXXXXX\nXMTCX\nXXXXX\n";
    loadTextLevelFile(g.session, g.host, g.textHost, g.dir.write("one.SBX", sbx));
    g.press(CMD_RIGHT);
    ASSERT_EQ(g.texts.size(), 1u);
    // The text level load kept the 3 moves of the game before, as it always has; its record
    // counts only the one move made on it.
    EXPECT_EQ(g.texts[0].moves, "1");
    EXPECT_EQ(g.texts[0].best, "***");
    EXPECT_EQ(g.texts[0].message, "First time to complete this level!");
    EXPECT_EQ(g.scores.bytes(), before);
    EXPECT_EQ(g.where(), "built-in 5");  // afterwards the built-in level, as before

    g.session.moves = 40;
    loadTextLevelFile(g.session, g.host, g.textHost, g.dir.write("copy.SBX", sbx));
    g.press(CMD_RIGHT);
    EXPECT_EQ(g.texts.back().moves, "1");  // not 41
    EXPECT_EQ(g.texts.back().best, "1");
    EXPECT_EQ(g.texts.back().message, "You tied your previous best score!");
    EXPECT_EQ(g.scores.bytes(), before);
}

}  // namespace
