#include "game/BoardInPlay.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/Navigation.h"
#include "game/StatusText.h"
#include "formats/LevelDataFile.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using Calls = std::vector<std::string>;

// A session playing `drawings` as levels 1.. of a level data file, on level 1.
struct Play {
    explicit Play(const std::vector<std::string>& drawings) : fixture(LevelDataFixture::fromDrawings(drawings)) {
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
        host.take();
    }
    explicit Play(const std::string& drawing) : Play(std::vector<std::string>{drawing}) {}

    // U, D, L, R: the arrows; z: undo; y: redo. Anything else is skipped.
    void keys(const std::string& keys) {
        for (char k : keys) {
            switch (k) {
                case 'U': onDirection(session, host, CMD_UP); break;
                case 'D': onDirection(session, host, CMD_DOWN); break;
                case 'L': onDirection(session, host, CMD_LEFT); break;
                case 'R': onDirection(session, host, CMD_RIGHT); break;
                case 'z': onUndo(session, host); break;
                case 'y': onRedo(session, host); break;
                default: break;
            }
        }
    }

    LevelDataFixture fixture;
    GameSession session;
    FakeHost host{session};
};

TEST(UndoRedo, SequencesOfMovesUndoesAndRedoes) {
    const char* const room = "XXXXXXX\n"
                             "XM T CX\n"
                             "X     X\n"
                             "XXXXXXX";
    struct Case {
        const char* keys;
        const char* board;
        std::int32_t moves;
        std::uint16_t facing;
        std::size_t undo, redo;  // moves left to undo and to redo
    };
    const Case cases[] = {
        {"", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 0},
        {"z", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 0},
        {"y", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 0},
        {"R", "XXXXXXX\nX MT CX\nX     X\nXXXXXXX", 1, FACING_RIGHT, 1, 0},
        {"Rz", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 1},
        {"Rzy", "XXXXXXX\nX MT CX\nX     X\nXXXXXXX", 1, FACING_RIGHT, 1, 0},
        {"RR", "XXXXXXX\nX  MTCX\nX     X\nXXXXXXX", 2, FACING_RIGHT, 2, 0},
        // The push is taken back: the piece comes back with the figure.
        {"RRz", "XXXXXXX\nX MT CX\nX     X\nXXXXXXX", 1, FACING_RIGHT, 1, 1},
        {"RRzz", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 2},
        {"RRzzz", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 2},
        {"RRzzyy", "XXXXXXX\nX  MTCX\nX     X\nXXXXXXX", 2, FACING_RIGHT, 2, 0},
        {"RRzzyyy", "XXXXXXX\nX  MTCX\nX     X\nXXXXXXX", 2, FACING_RIGHT, 2, 0},
        // The facing returns to the one before the move's key, not the move's own.
        {"DRz", "XXXXXXX\nX  T CX\nXM    X\nXXXXXXX", 1, FACING_DOWN, 1, 1},
        // Undoing a redone move brings back the facing just before the redo: here the blocked Up.
        {"RzUyz", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_UP, 0, 1},
        // Blocked keys are no moves: nothing to take back for them.
        {"ULz", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 0},
        // A new move drops what was taken back.
        {"RRzzD", "XXXXXXX\nX  T CX\nXM    X\nXXXXXXX", 1, FACING_DOWN, 1, 0},
        {"RRzzDy", "XXXXXXX\nX  T CX\nXM    X\nXXXXXXX", 1, FACING_DOWN, 1, 0},
        // Down, along under the piece, up, and push it back to the left; then undo all of it.
        {"DRRRUL", "XXXXXXX\nX TM CX\nX     X\nXXXXXXX", 6, FACING_LEFT, 6, 0},
        {"DRRRULzzzzzz", "XXXXXXX\nXM T CX\nX     X\nXXXXXXX", 0, FACING_LEFT, 0, 6},
        {"DRRRULzzzzzzyyyyyy", "XXXXXXX\nX TM CX\nX     X\nXXXXXXX", 6, FACING_LEFT, 6, 0},
    };
    for (const Case& c : cases) {
        Play p(room);
        p.keys(c.keys);
        EXPECT_EQ(drawBoard(p.session), c.board) << c.keys;
        EXPECT_EQ(p.session.moves, c.moves) << c.keys;
        EXPECT_EQ(p.session.facing, c.facing) << c.keys;
        EXPECT_EQ(p.session.history.done(), c.undo) << c.keys;
        EXPECT_EQ(p.session.history.undone(), c.redo) << c.keys;
    }
}

TEST(UndoRedo, RepaintsOnlyTheSquaresThatChangeAndCountsInTheTitle) {
    Play p("XXXXXX\n"
           "XMT CX\n"
           "XXXXXX");
    p.keys("R");
    p.host.take();
    p.keys("z");
    EXPECT_EQ(p.host.take(), (Calls{"square 1,3", "square 1,2", "square 1,1", "title Level 1, Moves=0"}));
    p.keys("y");
    EXPECT_EQ(p.host.take(), (Calls{"square 1,3", "square 1,1", "title Level 1, Moves=1", "square 1,2"}));
    p.keys("L");
    p.host.take();
    p.keys("z");  // a step: two squares
    EXPECT_EQ(p.host.take(), (Calls{"square 1,1", "square 1,2", "title Level 1, Moves=1"}));
}

TEST(UndoRedo, NothingToTakeBackIsSilentAndWithoutABoardNothingHappens) {
    Play p("XXXXXX\nXMT CX\nXXXXXX");
    p.keys("zy");
    EXPECT_TRUE(p.host.take().empty());

    GameSession session;
    FakeHost host(session);
    onUndo(session, host);
    onRedo(session, host);
    EXPECT_TRUE(host.calls.empty());
}

TEST(UndoRedo, AnUndoThatCleansTheLevelUpCompletesIt) {
    // The piece starts on the can; pushing it off and taking that back cleans up the level again.
    Play p("MF ");
    p.keys("R");
    EXPECT_EQ(drawBoard(p.session), " PT");
    p.host.take();
    p.keys("z");
    EXPECT_EQ(p.host.take(), (Calls{"square 0,2", "square 0,1", "square 0,0", "title Level 1, Moves=0",
                                   "levelComplete moves=0", "title Level 1", "fit 18"}));

}

// Every way the board in play is replaced forgets the history; saving the position keeps it.
TEST(UndoRedo, EveryLoadAndARestoreClearTheHistoryASaveKeepsIt) {
    const std::string room = "XXXXXXX\nXM T CX\nXXXXXXX";
    TempDir dir;
    const std::string textLevel = dir.write("level.SBX", "3 4\nM T \n   C\nXXXX\n");
    struct Case {
        const char* name;
        std::function<void(Play&)> action;
        bool kept;
    };
    const Case cases[] = {
        {"restart", [](Play& p) { restartLevel(p.session, p.host); }, false},
        {"next level", [](Play& p) { nextLevel(p.session, p.host); }, false},
        {"previous level", [](Play& p) { previousLevel(p.session, p.host); }, false},
        {"select level", [](Play& p) {
             p.host.onSelectLevel = [&p] { p.session.level = 1; return 0; };
             selectLevel(p.session, p.host);
         }, false},
        {"completion", [](Play& p) { p.keys("RR"); }, false},  // two pushes onto the can
        {"text level", [&textLevel](Play& p) {
             FakeTextLevelHost textHost;
             textHost.choose(textLevel);
             loadTextLevel(p.session, p.host, textHost);
         }, false},
        {"text level that is refused", [&dir](Play& p) {
             FakeTextLevelHost textHost;
             textHost.choose(dir.write("broken.SBX", "1 1\nM\n"));
             loadTextLevel(p.session, p.host, textHost);
         }, false},
        {"restore", [](Play& p) {
             savePosition(p.session, p.host);
             p.keys("D");
             restorePosition(p.session, p.host);
         }, false},
        {"save", [](Play& p) { savePosition(p.session, p.host); }, true},
        {"select level cancelled", [](Play& p) { selectLevel(p.session, p.host); }, true},
    };
    for (const Case& c : cases) {
        Play p(std::vector<std::string>(kLevelCount, room));
        p.keys("R");  // one move to undo
        p.keys("RzR");  // and one taken back, to redo
        p.keys("z");
        ASSERT_TRUE(p.session.history.canUndo());
        ASSERT_TRUE(p.session.history.canRedo());
        const std::uint32_t generation = p.session.boardGeneration;
        c.action(p);
        EXPECT_EQ(p.session.history.canUndo(), c.kept) << c.name;
        EXPECT_EQ(p.session.history.canRedo(), c.kept) << c.name;
        EXPECT_EQ(p.session.boardGeneration == generation, c.kept) << c.name;
        // Undo after a load changes nothing.
        const std::string before = drawBoard(p.session);
        if (!c.kept) {
            p.keys("zy");
            EXPECT_EQ(drawBoard(p.session), before) << c.name;
        }
    }
}

// The count of loose trash that completion reads stays equal to a walk of the board over long
// random games of moves, undoes, redoes, saves, restores and loads.
TEST(LooseTrash, AlwaysEqualsAFullWalkOfTheBoard) {
    std::vector<std::string> levels;
    for (int i = 0; i < kLevelCount; ++i) {
        levels.push_back(i % 2 == 0 ? "XXXXXXXX\n"
                                      "X  T   X\n"
                                      "X CF T X\n"
                                      "X T MC X\n"
                                      "X  C F X\n"
                                      "XXXXXXXX"
                                    : "MTTCC\n"
                                      " FT C\n"
                                      "T  CT");
    }
    std::mt19937 random(4711);
    const char actions[] = "UDLRUDLRUDLRzzzzyyysrnp";
    for (int game = 0; game < 40; ++game) {
        Play p(levels);
        p.session.level = static_cast<std::uint16_t>(game % 2);
        loadLevel(p.session, p.host);
        p.host.onLevelComplete = [] {};
        for (int step = 0; step < 400; ++step) {
            const char a = actions[random() % (sizeof actions - 1)];
            switch (a) {
                case 's': savePosition(p.session, p.host); break;
                case 'r': restorePosition(p.session, p.host); break;
                case 'n': if (random() % 8 == 0) nextLevel(p.session, p.host); break;
                case 'p': if (random() % 8 == 0) previousLevel(p.session, p.host); break;
                default: p.keys(std::string(1, a)); break;
            }
            ASSERT_EQ(p.session.looseTrash, countLooseTrash(p.session.board))
                << "game " << game << " step " << step << " after " << a << "\n" << drawBoard(p.session);
            p.host.take();
        }
    }
}

class QuietHost : public GameHost {
public:
    void updateTitle() override {}
    void fitWindowToBoard(std::int16_t) override {}
    void invalidateSquare(std::int16_t, std::int16_t) override {}
    void invalidateBoard() override {}
    void runLevelCompleteDialog() override {}
    int runSelectLevelDialog() override { return 1; }
    void DosBeep(std::uint32_t, std::uint32_t) override {}
    void DosSleep(std::uint32_t) override {}
};

// A million moves on a 20 x 16 level keep the history far below 16 MB: it stores moves, not boards.
TEST(UndoRedo, AMillionMovesTakeAboutAMegabyte) {
    std::string room;
    for (int r = 0; r < 16; ++r) room += (r == 0 || r == 15 ? std::string(20, 'X') : "X" + std::string(18, ' ') + "X") + "\n";
    room[21 + 1] = 'M';
    room[21 + 5] = 'T';
    room[21 * 3 + 5] = 'C';
    LevelDataFixture fixture = LevelDataFixture::fromDrawings({room});
    GameSession session;
    QuietHost host;
    session.levelDataFile = fixture.file();
    loadLevel(session, host);
    for (int i = 0; i < 1'000'000; ++i) onDirection(session, host, i % 2 ? CMD_UP : CMD_DOWN);
    ASSERT_EQ(session.history.done(), 1'000'000u);
    EXPECT_LT(session.history.bytesHeld(), 16u << 20);
    EXPECT_LE(session.history.bytesHeld(), 2u << 20) << "one byte a move, at most doubled by growth";
    // All the way back to the start.
    while (session.history.canUndo()) onUndo(session, host);
    EXPECT_EQ(session.moves, 0);
    EXPECT_EQ(drawBoard(session) + "\n", room);
}

}  // namespace
