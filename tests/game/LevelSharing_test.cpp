/*
 * Copies the current board out as text and plays pasted text as a collection. copiedLevel reads
 * the session's board as it stands, while pasteLevel parses the text and then either loads a
 * level, asks through the text host which one to play, or shows a message and keeps the current
 * level. The last test joins the two and expects the same board back.
 */
#include "game/LevelSharing.h"

#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/StatusText.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct Sharing {
    // Every level has the same drawing, so the index affects only the title: index 4 reads "level
    // 5".
    Sharing() : fixture(LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, "BXXXXXB\nXXM TCX\nBXXXXXB"))) {
        session.levelDataFile = fixture.file();
        session.records.setPath(dir.path() / "records");
        session.level = 4;
        loadLevel(session, host);
        host.take();
    }
    TempDir dir;
    LevelDataFixture fixture;
    GameSession session;
    FakeHost host{session};
    FakeTextLevelHost textHost;
};

TEST(LevelSharing, CopyGivesTheBoardAsItStandsInThePlainFormat) {
    Sharing s;
    // Outside squares turn into leading spaces, and those at the end of a row are dropped.
    EXPECT_EQ(copiedLevel(s.session), "Title: Scrubbix level 5\n #####\n##@ $.#\n #####\n");
    onDirection(s.session, s.host, CMD_RIGHT);
    EXPECT_EQ(copiedLevel(s.session), "Title: Scrubbix level 5\n #####\n## @$.#\n #####\n");
    onDirection(s.session, s.host, CMD_RIGHT);  // completed: the level starts again
    // Without cells there is no board, so the copy is empty and has no title line either.
    s.session.board.cells.reset();
    EXPECT_EQ(copiedLevel(s.session), "");
}

TEST(LevelSharing, PastedTextPlaysAsACollectionNamedPasted) {
    struct Case {
        const char* name;
        std::string text;
        Lines lists;   // lists shown
        std::string status;
        Lines boxes;
    };
    // A single level plays without a list. Text that holds no level leaves "Level 5" standing and
    // shows one message.
    const Case cases[] = {
        {"one level plays at once", "Title: Mine\n#####\n#@$.#\n#####\n", {}, "Pasted, Level 1: Mine", {}},
        {"a collection shows its list", "#####\n#@$.#\n#####\n\n#####\n#.$@#\n#####\n", {"Pasted 2"},
         "Pasted, Level 1", {}},
        {"XML", "<r><LevelCollection><Level Id=\"x\"><L>#####</L><L>#@$.#</L><L>#####</L></Level></LevelCollection></r>",
         {}, "Pasted, Level 1: x", {}},
        {"words only", "Look at this level!", {}, "Level 5", {"Cannot play the pasted text: it holds no level."}},
        {"nothing", "", {}, "Level 5", {"Cannot play the pasted text: it holds no level."}},
    };
    for (const Case& c : cases) {
        Sharing s;
        // Picks the first level whenever a list is shown.
        s.textHost.pick = [](const LevelCollection&) { return std::optional<std::size_t>{0}; };
        pasteLevel(s.session, s.host, s.textHost, c.text);
        EXPECT_EQ(s.textHost.lists, c.lists) << c.name;
        EXPECT_EQ(std::string(statusText(s.session)), c.status) << c.name;
        EXPECT_EQ(s.textHost.texts, c.boxes) << c.name;
    }
}

// What is copied pastes back as the same board, the figure where it stood.
TEST(LevelSharing, CopiedBoardsPasteBackAsTheyWere) {
    Sharing s;
    // One step first, so the copy differs from the level's starting board.
    onDirection(s.session, s.host, CMD_RIGHT);
    const std::string board = drawBoard(s.session);
    const std::string copied = copiedLevel(s.session);
    pasteLevel(s.session, s.host, s.textHost, copied);
    EXPECT_TRUE(s.textHost.texts.empty());
    EXPECT_EQ(drawBoard(s.session), board);
    // The step made before copying is not carried over: the pasted board is a new start.
    EXPECT_EQ(s.session.moves, 0);
    EXPECT_EQ(copiedLevel(s.session), copied);
}

}  // namespace
