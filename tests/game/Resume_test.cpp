/*
 * Quits a game in the middle and takes it up again at the next start. A `GameRun` stands for one
 * run of the program: it plays, quit() turns its session into a ResumePoint by way of the file's
 * text, and another GameRun gets that point through resumePlay(). Besides the point, the runs have
 * only the level files on disk in common. Moves are made again only on a level with the same
 * content; otherwise the level opens at its start, or the run stays on its built-in level. The
 * last test covers the resume file's format.
 */
#include "game/Resume.h"

#include "game/LevelLoading.h"
#include "game/LevelSharing.h"
#include "game/Moves.h"
#include "game/Navigation.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Three levels; the player needs three, four and five pushes to the right.
const std::string kNear = "Title: Near\n#######\n#@$   .#\n#######\n";
// The player is in column 1 and the piece in column 2, so each push right moves both by one: after
// two the player is in column 3.
const std::string kMiddle = "Title: Middle\n########\n#@$    .#\n########\n";
const std::string kFar = "Title: Far\n#########\n#@$     .#\n#########\n";
// As large as kMiddle but with the piece one square further right, so neither size nor place in
// the file tells the two apart, only the content.
const std::string kChanged = "Title: Changed\n########\n#@ $   .#\n########\n";

// Each level already ends its last row; the line end added here leaves an empty line that
// separates it from the next.
std::string collection(std::initializer_list<std::string> levels) {
    std::string text;
    for (const std::string& level : levels) text += level + "\n";
    return text;
}

// One run of the game: built-in levels drawn as `drawing`, started as the shell starts.
struct GameRun {
    // Index 2 is the level a run shows when nothing is resumed, hence "built-in 3" in the
    // expectations below.
    explicit GameRun(const std::string& drawing = "XXXXXXXX\nXMT   CX\nXXXXXXXX")
        : fixture(LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, drawing))) {
        session.levelDataFile = fixture.file();
        session.scoreFile = scores.file();
        session.level = 2;
        loadLevel(session, host);
    }
    void right(int times) {
        for (int i = 0; i < times; ++i) onDirection(session, host, CMD_RIGHT);
    }
    // What the next start finds: the point through its file's text.
    std::optional<ResumePoint> quit() const {
        // Formatting and parsing on the way make each test that quits cover the file's text too; a
        // point that did not survive this would come back empty.
        const auto point = resumePointOf(session);
        if (!point) return std::nullopt;
        return parseResumePoint(formatResumePoint(*point));
    }
    // Puts source, level, move count and undo depth into one text, so one comparison covers them
    // all. Levels are numbered from 1 here, unlike the stored indices, and a file outside a
    // collection shows its name without a number.
    std::string where() const {
        const PlayedLevel& p = session.played;
        std::string at = p.source == LevelSource::builtIn ? "built-in " + std::to_string(session.level + 1)
                         : p.inCollection()                ? p.fileName + " " + std::to_string(p.index + 1)
                                                           : p.fileName;
        return at + " moves " + std::to_string(session.moves) + " undo " + std::to_string(session.history.done());
    }

    // The session takes its level and score files from the two fixtures, which are declared before
    // it and so outlive it.
    LevelDataFixture fixture;
    ScoreFixture scores;
    GameSession session;
    FakeHost host{session};
    FakeTextLevelHost textHost;
};

TEST(Resume, ACollectionComesBackAtItsLevelWithTheMovesAsUndoableHistory) {
    TempDir dir;
    const std::string path = dir.write("three.xsb", collection({kNear, kMiddle, kFar}));
    // Declared outside the block, so that the first run is destroyed before the next one starts
    // and cannot pass on anything but this point and the file on disk.
    std::optional<ResumePoint> point;
    {
        GameRun first;
        // Stands for the player's choice in the list of levels: index 1, the second level,
        // kMiddle.
        first.textHost.pick = [](const LevelCollection&) { return std::optional<std::size_t>(1); };
        openLevelFile(first.session, first.host, first.textHost, path);
        first.right(2);
        point = first.quit();
        ASSERT_TRUE(point);
        EXPECT_EQ(point->from, ResumePoint::From::collection);
        EXPECT_EQ(point->path, path);
        EXPECT_EQ(point->moves, "RR");
    }
    GameRun next;
    EXPECT_EQ(resumePlay(next.session, next.host, next.textHost, *point), ResumeOutcome::withMoves);
    EXPECT_EQ(next.where(), "three.xsb 2 moves 2 undo 2");
    EXPECT_EQ(next.session.playerCol, 3);
    // The resumed moves are in the history like moves made by hand, so two undos lead back to the
    // start of the level.
    onUndo(next.session, next.host);
    onUndo(next.session, next.host);
    EXPECT_EQ(next.where(), "three.xsb 2 moves 0 undo 0");
    // Quitting again keeps the collection: it is not forgotten on the way.
    const auto again = next.quit();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->path, path);
    // An index counted from 0; where() shows the same level as 2.
    EXPECT_EQ(again->level, 1u);
    EXPECT_EQ(again->moves, "");
}

TEST(Resume, AChangedFileNeverGetsMovesOfAnotherLevel) {
    struct Case {
        const char* name;
        std::string then;  // the file as the next start finds it
        ResumeOutcome outcome;
        std::string where;
    };
    // With a level put before it, kMiddle goes from index 1 to 2 and is found there, with its
    // moves. With the level changed, the one now at index 1 is opened but the moves are dropped.
    // In the shorter collection index 1 no longer exists and the one level left is opened. From an
    // unreadable file nothing is resumed, and the run stays on its built-in level.
    const std::vector<Case> cases = {
        {"unchanged", collection({kNear, kMiddle, kFar}), ResumeOutcome::withMoves, "three.xsb 2 moves 2 undo 2"},
        {"a level put before it", collection({kFar, kNear, kMiddle}), ResumeOutcome::withMoves,
         "three.xsb 3 moves 2 undo 2"},
        {"the level changed", collection({kNear, kChanged, kFar}), ResumeOutcome::levelOnly,
         "three.xsb 2 moves 0 undo 0"},
        {"the collection shorter", collection({kNear}), ResumeOutcome::levelOnly, "three.xsb 1 moves 0 undo 0"},
        {"the file unreadable", "no level here\n", ResumeOutcome::none, "built-in 3 moves 0 undo 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.write("three.xsb", collection({kNear, kMiddle, kFar}));
        std::optional<ResumePoint> point;
        {
            GameRun first;
            first.textHost.pick = [](const LevelCollection&) { return std::optional<std::size_t>(1); };
            openLevelFile(first.session, first.host, first.textHost, path);
            first.right(2);
            point = first.quit();
        }
        ASSERT_TRUE(point);
        // Same name and path, so the point still leads to a file, now with other content.
        dir.write("three.xsb", c.then);
        GameRun next;
        EXPECT_EQ(resumePlay(next.session, next.host, next.textHost, *point), c.outcome);
        EXPECT_EQ(next.where(), c.where);
        EXPECT_TRUE(next.textHost.texts.empty()) << "the player did not ask for the file this time";
    }
}

TEST(Resume, MovesThatNoLongerFitAreNotMadeInPart) {
    TempDir dir;
    const std::string path = dir.write("three.xsb", collection({kNear, kMiddle, kFar}));
    GameRun first;
    first.textHost.pick = [](const LevelCollection&) { return std::optional<std::size_t>(0); };
    openLevelFile(first.session, first.host, first.textHost, path);
    // Taken before any move, so the level and its key are right and the moves put in below are the
    // one thing that can fail.
    auto point = first.quit();
    ASSERT_TRUE(point);
    // In kNear the piece goes from column 2 to the can in column 6, so "RRRR" would complete the
    // level, and a resume does not do that. "RRL" has two fitting moves before the one that fails;
    // the count of 0 shows that these are not left on the board.
    for (const char* moves : {"RRRRRRRR", "RRL", "uR", "RRRR"}) {
        SCOPED_TRACE(moves);
        point->moves = moves;  // too far, a push that is a step, into the wall, completing
        GameRun next;
        EXPECT_EQ(resumePlay(next.session, next.host, next.textHost, *point), ResumeOutcome::levelOnly);
        EXPECT_EQ(next.where(), "three.xsb 1 moves 0 undo 0");
    }
}

TEST(Resume, ATextLevelFileAndPastedTextComeBackToo) {
    TempDir dir;
    // The first line gives rows and columns, 3 and 8, and the drawing follows.
    const std::string path = dir.write("room.SBX", "3 8\nXXXXXXXX\nXMT   CX\nXXXXXXXX\n");
    {
        GameRun first;
        loadTextLevelFile(first.session, first.host, first.textHost, path);
        first.right(1);
        const auto point = first.quit();
        ASSERT_TRUE(point);
        GameRun next;
        EXPECT_EQ(resumePlay(next.session, next.host, next.textHost, *point), ResumeOutcome::withMoves);
        EXPECT_EQ(next.where(), "room.SBX moves 1 undo 1");

        // Overwritten after the point was taken, with player and piece one square further right.
        // The push R would fit this board as well, yet it is dropped because it was made on
        // another level: the content decides, not whether a move happens to be possible.
        dir.write("room.SBX", "3 8\nXXXXXXXX\nX MT  CX\nXXXXXXXX\n");
        GameRun changed;
        EXPECT_EQ(resumePlay(changed.session, changed.host, changed.textHost, *point), ResumeOutcome::levelOnly);
        EXPECT_EQ(changed.where(), "room.SBX moves 0 undo 0");
    }
    {
        GameRun first;
        // Pasted text has no file to go back to, so the point carries the text itself and the next
        // run loads the level from that.
        pasteLevel(first.session, first.host, first.textHost, kFar);
        first.right(3);
        const auto point = first.quit();
        ASSERT_TRUE(point);
        EXPECT_EQ(point->from, ResumePoint::From::pasted);
        GameRun next;
        EXPECT_EQ(resumePlay(next.session, next.host, next.textHost, *point), ResumeOutcome::withMoves);
        EXPECT_EQ(next.where(), "Pasted 1 moves 3 undo 3");
        EXPECT_TRUE(next.session.opened.pasted()) << "and the paste goes on to the start after";
    }
}

TEST(Resume, BuiltInLevelsGoOnOnlyWhenTheOptionSaysSo) {
    std::optional<ResumePoint> point;
    {
        GameRun first;
        first.right(2);
        point = first.quit();
    }
    ASSERT_TRUE(point);
    EXPECT_EQ(point->from, ResumePoint::From::builtIn);
    {
        // The option is off unless set. The point is valid and its level unchanged, but the run
        // stays where it started, with none of the moves made.
        GameRun next;
        EXPECT_EQ(resumePlay(next.session, next.host, next.textHost, *point), ResumeOutcome::none);
        EXPECT_EQ(next.where(), "built-in 3 moves 0 undo 0") << "the start as always";
    }
    {
        GameRun next;
        next.session.settings.resumeBuiltIn = true;
        EXPECT_EQ(resumePlay(next.session, next.host, next.textHost, *point), ResumeOutcome::withMoves);
        EXPECT_EQ(next.where(), "built-in 3 moves 2 undo 2");
    }
    {
        // Index 2 exists here too but is drawn differently, so the level is opened and the moves
        // are dropped, even with the option on.
        GameRun other("XXXXXXXX\nX MT  CX\nXXXXXXXX");  // another level data file
        other.session.settings.resumeBuiltIn = true;
        EXPECT_EQ(resumePlay(other.session, other.host, other.textHost, *point), ResumeOutcome::levelOnly);
        EXPECT_EQ(other.where(), "built-in 3 moves 0 undo 0");
    }
}

TEST(Resume, ARestoredPositionResumesTheLevelAtItsStart) {
    GameRun run;
    run.right(1);
    savePosition(run.session, run.host);
    run.right(1);
    // After a restore the point holds no moves, although one push was made before the save. The
    // next start therefore opens the level at its beginning instead of at the restored position.
    restorePosition(run.session, run.host);
    const auto point = run.quit();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->moves, "");
}

TEST(ResumeFile, ReadsBackWhatItWritesAndRefusesWhatItDidNotWrite) {
    TempDir dir;
    const auto path = dir.path() / kResumeFileName;
    // The values test the edges of the format: a key of sixteen f digits, a path with a space and
    // a letter outside ASCII, and pasted text with an empty last line and a line "key 1" that
    // looks like an item. The text is stored with its length, so such a line is not read as an
    // item.
    const std::vector<ResumePoint> points = {
        {.from = ResumePoint::From::builtIn, .path = {}, .level = 49, .key = 0xffffffffffffffffull, .moves = "", .pastedText = {}},
        {.from = ResumePoint::From::collection, .path = "/a b/ü.xsb", .level = 9999, .key = 1, .moves = "udlrUDLR", .pastedText = {}},
        {.from = ResumePoint::From::pasted, .path = {}, .level = 0, .key = 2, .moves = "r", .pastedText = "#@$.#\nkey 1\n\n"},
    };
    for (const ResumePoint& point : points) {
        ASSERT_TRUE(writeResumeFile(path, point, nullptr));
        EXPECT_EQ(readResumeFile(path), point);
    }
    // The file of the last round is still there, so writing an empty point has to remove it.
    ASSERT_TRUE(writeResumeFile(path, std::nullopt, nullptr));
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing to resume leaves no file";

    const std::string good = formatResumePoint(points[1]);
    // Each text is refused as a whole, so no half-read point reaches a resume. A missing last line
    // end is what a write broken off early can leave. The key needs its full sixteen digits with
    // small letters, and the size after "text" has to match what follows: 5 with the three letters
    // "abc" is refused.
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"empty", ""},
        {"cut before the last line ends", good.substr(0, good.size() - 1)},
        {"an unknown item", good + "colour red\n"},
        {"an item twice", good + "level 3\n"},
        {"no key", "from builtIn\nlevel 1\nmoves \n"},
        {"upper-case key", "from builtIn\nlevel 1\nkey 000000000000000A\n"},
        {"short key", "from builtIn\nlevel 1\nkey 0a\n"},
        {"negative level", "from builtIn\nlevel -1\nkey 0000000000000000\n"},
        {"level too large", "from builtIn\nlevel 99999999999\nkey 0000000000000000\n"},
        {"not a move", "from builtIn\nlevel 1\nkey 0000000000000000\nmoves rx\n"},
        {"a file without its path", "from collection\nlevel 1\nkey 0000000000000000\n"},
        {"a path where none belongs", "from builtIn\npath /x\nlevel 1\nkey 0000000000000000\n"},
        {"unknown source", "from elsewhere\nlevel 1\nkey 0000000000000000\n"},
        {"pasted text of the wrong size", "from pasted\nlevel 0\nkey 0000000000000000\ntext 5\nabc"},
        {"pasted without text", "from pasted\nlevel 0\nkey 0000000000000000\n"},
    };
    for (const auto& [name, text] : bad) EXPECT_FALSE(parseResumePoint(text)) << name;
    // Items are one to a line, so a path with a line break in it could not be read back.
    // Formatting gives an empty text instead, which parsing refuses, as the first of the bad texts
    // shows.
    EXPECT_EQ(formatResumePoint({.from = ResumePoint::From::textFile, .path = "a\nb", .level = 0, .key = 0, .moves = {}, .pastedText = {}}), "");
}

}  // namespace
