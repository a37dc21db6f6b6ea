/*
 * Runs the level browser and the snapshots dialog on a real session with a fake host, and paints
 * level pictures into images whose pixels are then read. The calls that run a dialog return only
 * once it is closed, so a test first queues its work with whenOpen and then makes the call. The
 * work finds the dialog's controls by object name, uses them and closes the dialog. What came of
 * it is read from the session afterwards.
 */
#include "shell/browser/LevelBrowserDialog.h"
#include "shell/browser/LevelPicturePainter.h"
#include "shell/browser/SnapshotsDialog.h"

#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "shell/help/HelpKeyFilter.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A session with a level loaded and its records, solutions and snapshots kept in a temporary
// folder. `host` is built from `session`, so `session` has to be declared before it.
struct Game {
    Game() {
        session.levelDataFile = fixture.file();
        session.scoreFile = scores.file();
        session.records.setPath(dir.path() / "records");
        session.solutions.setPath(dir.path() / "solutions");
        session.snapshots.setPath(dir.path() / "snapshots");
        loadLevel(session, host);
        frame.show();
    }
    // Opens `text` as a collection at level `pick` (0-based).
    void open(const std::string& text, std::size_t pick) {
        // Answers the question which level of the collection to open, so that no dialog is needed
        // for it.
        textHost.pick = [pick](const LevelCollection&) { return std::optional<std::size_t>(pick); };
        openLevelFile(session, host, textHost, dir.write("set.xsb", text));
    }
    // In this drawing the piece has two free squares before the can: two pushes to the right leave
    // the level unsolved, and the third would solve it.
    LevelDataFixture fixture = LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, "XXXXXXX\nXMT  CX\nXXXXXXX"));
    ScoreFixture scores;
    TempDir dir;
    GameSession session;
    FakeHost host{session};
    FakeTextLevelHost textHost;
    QMainWindow frame;
};

// Works on the modal dialog in front once the one being run is open.
void whenOpen(const std::function<void(QDialog&)>& act) {
    // The timer fires once an event loop runs, which is the dialog's own. `act` is copied, because
    // the function passed in may be a temporary that is gone by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();  // never leave a test hanging
    });
}

// The second level has a box but no goal, so it cannot be played: it keeps its row and its number,
// but its row is disabled and the heading counts 2 levels, not 3.
const std::string kSet = "Title: One\n######\n#@$ .#\n######\n\nTitle: Broken\n#####\n#@$ #\n#####\n\n"
                         "Title: Three\n######\n#@$ .#\n######\n";

TEST(LevelBrowserDialog, ShowsTheProgressAndPlaysTheLevelChosenByKeys) {
    struct Case {
        const char* name;
        std::function<void(QListView&)> keys;
        std::string where;  // the level in play afterwards
    };
    const Case cases[] = {
        {"End and Enter", [](QListView& list) { QTest::keyClick(&list, Qt::Key_End); QTest::keyClick(&list, Qt::Key_Return); }, "3"},
        {"Home and Enter", [](QListView& list) { QTest::keyClick(&list, Qt::Key_Home); QTest::keyClick(&list, Qt::Key_Return); }, "1"},
        {"Escape", [](QListView& list) { QTest::keyClick(&list, Qt::Key_End); QTest::keyClick(&list, Qt::Key_Escape); }, "1 with a move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        game.open(kSet, 0);
        // Pushes the box from column 2 to column 3, one short of its goal, so the level stays
        // unsolved and the heading still says 0.
        onDirection(game.session, game.host, CMD_RIGHT);  // a move the Escape keeps
        whenOpen([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.property(kHelpPanelProperty).toInt(), kLevelBrowserHelpPanel);
            auto* heading = dialog.findChild<QLabel*>("progressHeading");
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(heading->text().toStdString(), "set.xsb \u2014 Solved 0 of 2");
            auto* list = dialog.findChild<QListView*>("levelPictures");
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->model()->rowCount(), 3);
            EXPECT_EQ(list->currentIndex().row(), 0) << "the level in play";
            EXPECT_FALSE(list->model()->flags(list->model()->index(1, 0)) & Qt::ItemIsEnabled);
            // The number is the place in the file, so the unplayable level before it is counted.
            EXPECT_EQ(list->model()->index(2, 0).data().toString().toStdString(), "3. Three\nNot solved yet");
            c.keys(*list);
        });
        runLevelBrowserDialog(&game.frame, game.session, game.host);
        // Level and moves are joined into one string. Enter on the level in play gives "1" without
        // a move, as choosing it starts it afresh, while Escape keeps the move and the level.
        const std::string where = std::to_string(game.session.played.index + 1) + (game.session.moves ? " with a move" : "");
        EXPECT_EQ(where, c.where);
    }
}

TEST(LevelBrowserDialog, TenThousandLevelsOpenAndShow) {
    Game game;
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "#####\n#@$.#\n#####\n\n";
    game.open(text, 9999);
    whenOpen([](QDialog& dialog) {
        auto* list = dialog.findChild<QListView*>("levelPictures");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentIndex().row(), 9999);
        EXPECT_FALSE(list->grab().isNull());  // paints the few in sight
        // Home changes just the selection and the part in sight. After the reject, the level in
        // play is still the one with index 9999.
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_FALSE(list->grab().isNull());
        dialog.reject();
    });
    runLevelBrowserDialog(&game.frame, game.session, game.host);
    EXPECT_EQ(game.session.played.index, 9999u);
}

TEST(LevelPicturePainter, DrawsEverySquareOrASampleOfAHugeLevel) {
    const std::uint8_t words[] = {2, 2, 2, 2, 0x10, 4, 2, 2, 2};  // walls round the figure and a can
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // Three squares across 30 pixels are 10 pixels each, so the points read below lie in the
        // middle of a square: (25, 15) is column 2, row 1.
        paintLevelPicture(painter, image.rect(), {.rows = 3, .columns = 3, .playerRow = 1, .playerCol = 1, .squares = words}, 8);
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(96, 96, 96)) << "wall";
    EXPECT_EQ(image.pixelColor(15, 15), QColor(30, 60, 220)) << "figure";
    EXPECT_EQ(image.pixelColor(25, 15), QColor(0, 170, 0)) << "can";

    // 4000 by 3000 squares on 40 by 30 pixels leave one pixel for 100 by 100 squares. The figure
    // stands on the last square of the last block, where a plain sample could miss it; as the
    // squares all hold the same value, its colour can come only from playerRow and playerCol.
    std::vector<std::uint8_t> huge(4000u * 3000u, 2);
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::black);
    QPainter painter(&small);
    paintLevelPicture(painter, small.rect(), {.rows = 3000, .columns = 4000, .playerRow = 2999, .playerCol = 3999, .squares = huge.data()}, 8);
    // Ends the painting before the pixels are read, as the end of the block does for the first
    // picture.
    painter.end();
    EXPECT_EQ(small.pixelColor(0, 0), QColor(96, 96, 96));
    EXPECT_EQ(small.pixelColor(39, 29), QColor(30, 60, 220)) << "the figure's square in its corner";
}

TEST(SnapshotsDialog, TakesAndRestoresASnapshot) {
    Game game;
    onDirection(game.session, game.host, CMD_RIGHT);
    whenOpen([](QDialog& dialog) {
        EXPECT_EQ(dialog.property(kHelpPanelProperty).toInt(), kSnapshotsHelpPanel);
        auto* list = dialog.findChild<QListWidget*>("snapshotList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(dialog.findChild<QPushButton*>("restoreButton")->isEnabled());
        // The name box opens in front of the list; it is given a name and closed.
        QTimer::singleShot(0, [] {
            auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(ask, nullptr);
            EXPECT_EQ(ask->textValue().toStdString(), "After 1 moves");
            ask->setTextValue("first push");
            ask->accept();
        });
        // The click returns only when the name box has been closed, so the timer that fills in the
        // box had to be queued before it.
        dialog.findChild<QPushButton*>("takeButton")->click();
        ASSERT_EQ(list->count(), 1);
        // The text goes on after the counts, so just its beginning is compared.
        EXPECT_TRUE(list->item(0)->text().startsWith("first push\n1 moves, 1 pushes, "));
        dialog.reject();
    });
    runSnapshotsDialog(&game.frame, game.session, game.host, [] { return std::uint64_t{1'700'000'000'000}; });

    // A second push brings the session to 2 moves, so that the 1 expected at the end can come only
    // from the restored snapshot.
    onDirection(game.session, game.host, CMD_RIGHT);
    whenOpen([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("snapshotList");
        ASSERT_EQ(list->count(), 1) << "kept in the file for the next opening";
        // Nothing is selected first: with a snapshot in the list the button works at once.
        // Restoring also closes the dialog.
        dialog.findChild<QPushButton*>("restoreButton")->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    runSnapshotsDialog(&game.frame, game.session, game.host, [] { return std::uint64_t{1}; });
    EXPECT_EQ(game.session.moves, 1);
    // The history comes back with the board, so the push made before the snapshot can still be
    // undone.
    EXPECT_TRUE(game.session.history.canUndo());
}

}  // namespace
