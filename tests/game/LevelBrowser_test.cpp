/*
 * Looks at the level browser over the built-in levels, over an opened collection and over a very
 * large one, and compares the shipped optima with the solver's table. The browser tests set up a
 * session on temporary files, put bests and solutions into its stores, and only then build the
 * browser from it. Each entry is flattened to one line of text, so a single comparison covers
 * title, marks, best and optimum.
 */
#include "game/LevelBrowser.h"

#include "game/LevelLoading.h"
#include "game/ShippedOptima.h"
#include "formats/LevelDataFile.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The host is built from the session, so the session must be declared before it. The fixtures come
// before both and are destroyed after them, which keeps their files there for as long as the
// session exists.
struct Game {
    Game() {
        session.levelDataFile = fixture.file();
        session.scoreFile = scores.file();
        session.records.setPath(dir.path() / "records");
        session.solutions.setPath(dir.path() / "solutions");
        session.level = 1;
        loadLevel(session, host);
    }
    // Every level has the same drawing, so the content key of the level in play fits any level
    // number; the first test relies on this to keep a solution for level 3.
    LevelDataFixture fixture = LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, "XXXXXX\nXMT CX\nXXXXXX"));
    ScoreFixture scores;
    TempDir dir;
    GameSession session;
    FakeHost host{session};
    FakeTextLevelHost textHost;
};

// A row of the browser as text: title, mark, best and optimum.
std::string row(const BrowserEntry& e) {
    // Zero moves stand for no best or no optimum, and that part is then left out.
    std::string out = e.title + (e.playable ? "" : " (unplayable)") + (e.solved ? " solved" : "");
    if (e.bestMoves) out += " best " + std::to_string(e.bestMoves) + "/" + std::to_string(e.bestPushes);
    if (e.optimumMoves) out += " optimum " + std::to_string(e.optimumMoves) + "/" + std::to_string(e.optimumPushes);
    return out;
}

TEST(LevelBrowser, ShowsTheBuiltInLevelsWithTheirBestsAndOpensOne) {
    Game game;
    // The score file counts levels from 0, so index 2 is "Level 3", while the solution's key below
    // counts from 1. The expected "best 9/1" joins the two stores: 9 moves from the score file,
    // and 1 push from the single capital in "rRr".
    writeBestScore(game.session.scoreFile, 2, 9);
    game.session.solutions.keep({.builtInLevel = 3, .content = levelContentKey(game.session.board)}, "rRr");
    const LevelBrowser browser(game.session);
    ASSERT_EQ(browser.size(), 50u);
    EXPECT_TRUE(browser.builtIn());
    EXPECT_EQ(browser.current(), 1u);
    EXPECT_EQ(row(browser.entry(0)), "Level 1");
    EXPECT_EQ(row(browser.entry(2)), "Level 3 solved best 9/1") << "no optimum for levels that are not the shipped ones";
    const LevelPicture picture = browser.picture(2);
    EXPECT_EQ(picture.rows, 3);
    EXPECT_EQ(picture.columns, 6);
    EXPECT_EQ(picture.playerCol, 1);
    ASSERT_NE(picture.squares, nullptr);
    EXPECT_EQ(progressText(browser.progress()), "Solved 1 of 50");
    EXPECT_EQ(progressText(progressInPlay(game.session)), "Solved 1 of 50");

    EXPECT_TRUE(browser.open(game.session, game.host, 49));
    EXPECT_EQ(game.session.level, 49);
    // With 50 levels the last index is 49, so 50 must be refused.
    EXPECT_FALSE(browser.open(game.session, game.host, 50));
}

TEST(LevelBrowser, ShowsTheOpenCollectionWithItsProgress) {
    Game game;
    // The second level has a box but no goal, which makes it unplayable; the other two have one of
    // each.
    const std::string path = game.dir.write("set.xsb",
                                            "Title: One\n#####\n#@$.#\n#####\n\n"
                                            "Title: Broken\n#####\n#@$ #\n#####\n\n"
                                            "Title: Three\n######\n#@$ .#\n######\n");
    game.textHost.pick = [](const LevelCollection&) { return std::optional<std::size_t>(2); };
    openLevelFile(game.session, game.host, game.textHost, path);
    ASSERT_TRUE(game.session.played.inCollection());
    // The record gives the 4 moves and the kept "rRR" the 2 pushes of "best 4/2". Both are stored
    // under the level's record key, with 0 as the built-in number.
    game.session.records.store(game.session.played.recordKey, 4, "set.xsb");
    game.session.solutions.keep({.builtInLevel = 0, .content = game.session.played.recordKey}, "rRR");

    const LevelBrowser browser(game.session);
    EXPECT_EQ(browser.size(), 3u);
    EXPECT_EQ(browser.setName(), "set.xsb");
    EXPECT_EQ(browser.current(), 2u);
    EXPECT_EQ(row(browser.entry(0)), "One");
    EXPECT_EQ(row(browser.entry(1)), "Broken (unplayable)");
    EXPECT_EQ(row(browser.entry(2)), "Three solved best 4/2");
    EXPECT_EQ(progressText(browser.progress()), "Solved 1 of 2") << "a level that cannot be played does not count";
    EXPECT_EQ(progressText(progressInPlay(game.session)), "Solved 1 of 2");

    EXPECT_FALSE(browser.open(game.session, game.host, 1));
    EXPECT_TRUE(browser.open(game.session, game.host, 0));
    EXPECT_EQ(game.session.played.index, 0u);
    EXPECT_EQ(game.session.opened.path, path) << "the collection stays the one to resume";
}

TEST(LevelBrowser, ABrowserOfTenThousandLevelsOpensWithoutWorkingOutEveryEntry) {
    Game game;
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "#####\n#@$.#\n#####\n\n";
    game.textHost.pick = [](const LevelCollection&) { return std::optional<std::size_t>(0); };
    openLevelFile(game.session, game.host, game.textHost, game.dir.write("big.sok", text));
    const LevelBrowser browser(game.session);
    EXPECT_EQ(browser.size(), 10000u);
    // These levels have no titles, so an entry that is playable, unsolved and without best or
    // optimum comes out as an empty string.
    EXPECT_EQ(row(browser.entry(9999)), "");
    EXPECT_EQ(browser.progress().total, 10000u);
}

// Walks the tab-separated table and looks up each row's optimum by level number and by the content
// read from the shipped data file, so a level whose squares differ from the table's would not pass
// by number alone.
TEST(ShippedOptima, AreTheSolverTableOfTheShippedLevels) {
    std::ifstream table(LEVEL_TABLE);
    ASSERT_TRUE(table) << LEVEL_TABLE;
    std::FILE* data = std::fopen(LEVEL_DATA_FILE, "rb");
    ASSERT_NE(data, nullptr);
    std::string line;
    std::size_t rows = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string level, title, r, c, pieces, moves, pushes;
        // Level and title are read up to their tabs because a title may contain spaces; the
        // numbers after them can be split at white space.
        std::getline(fields, level, '\t');
        std::getline(fields, title, '\t');
        fields >> r >> c >> pieces >> moves >> pushes;
        const auto number = static_cast<std::uint16_t>(std::stoi(level));
        Board board;
        std::int16_t row = 0, col = 0;
        // The table counts levels from 1 and the data file's records from 0.
        ASSERT_TRUE(readLevelRecord(data, static_cast<std::uint16_t>(number - 1), kMaxCells, board, row, col));
        const auto optimum = shippedOptimum(number, levelContentKey(board));
        ASSERT_TRUE(optimum) << "level " << number;
        EXPECT_EQ(optimum->moves, std::stoul(moves)) << "level " << number;
        EXPECT_EQ(optimum->pushes, std::stoul(pushes)) << "level " << number;
        ++rows;
    }
    std::fclose(data);
    // The loop only shows that each table row has an optimum; equal counts guard against optima
    // that have no row.
    EXPECT_EQ(rows, shippedOptima().size());
}

}  // namespace
