/*
 * Follows what happens when a level is solved: the last push is drawn, a new best goes to disk,
 * the tune for the result plays, and only then the dialog opens. The tests run the whole game in a
 * GameRunFixture with a fake speaker and presenter, whose recorded calls show what was played and
 * told. Further tests make the score file or the solution file refuse the write, and check that
 * the player is told after the dialog and that the data is written when the game ends.
 */
#include "tests/shell/startup/StartUpFixture.h"

#include "formats/TuneFile.h"
#include "shell/window/CommandIds.h"
#include "shell/window/ShellHost.h"
#include "shell/view/BoardView.h"
#include "tests/shell/dialogs/ModalDriver.h"
#include "tests/support/WalledRoom.h"
#include "tests/support/FileSizeLimit.h"

#include <QLabel>
#include <QMenu>
#include <QBackingStore>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The level-one tune file: one tone for a record, another for none.
const std::string kTunes =
    "0  Record                   |\n120\n 4 11|\n"
    "2  No record                |\n120\n 4 09|\n";

// Scores lie two bytes each, low byte first, so level 1 needs a file of at least 4 bytes, and the
// bytes 02 00 read as 2. A missing or short file gives 0xFFFF, which keeps it apart from a stored
// 0.
std::uint16_t scoreOnDisk(const fs::path& path, std::uint16_t level) {
    const auto bytes = readFileBytes(path.string()).value_or(std::vector<std::uint8_t>{});
    if (bytes.size() < 2u * level + 2) return 0xFFFF;
    return static_cast<std::uint16_t>(bytes[2 * level] | bytes[2 * level + 1] << 8);
}

TEST(Completion, DrawsTheSolvedBoardThenStoresTheRecordThenPlaysThenShowsTheDialog) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    f.dir.write(kTuneFileName, kTunes);
    f.profile.set("Sound", 1);
    std::vector<std::string> atTune;
    f.run([&](MainWindow& w) {
        activate(w);
        QTest::keyClick(&w, Qt::Key_Right);
        settle(w);
        // Taken once the first move is painted, so a higher count later comes from the push that
        // solves the level.
        const std::uint64_t drawnBefore = w.client()->squaresDrawn();
        // Runs inside the tune's beep, between the store and the dialog, so each check sees the
        // state at just that moment.
        f.speaker.onBeep = [&] {
            atTune.push_back(w.client()->squaresDrawn() > drawnBefore ? "pushed trash drawn" : "old picture");
            atTune.push_back("best on disk " + std::to_string(scoreOnDisk(f.dir.path() / "Scrubbix.SCO", 0)));
            atTune.push_back(QApplication::activeModalWidget() ? "dialog up" : "no dialog yet");
        };
        // The solving key press opens a modal dialog, so whileOpen makes the press and the second
        // function closes the dialog.
        whileOpen([&] { QTest::keyClick(&w, Qt::Key_Right); return 0; }, [](TemplateDialog& d) { d.reject(); });
        w.close();
    });
    EXPECT_EQ(atTune, (Texts{"pushed trash drawn", "best on disk 2", "no dialog yet"}));
    EXPECT_EQ(f.speaker.calls, Texts{"beep 262 500"});
}

// Start-up loads section "0" for a record, "1" for Restart and "2" for any other result, by key
// whatever their order in the file.
TEST(StartUp, EachTuneSectionPlaysForItsOwnEvent) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    f.dir.write(kTuneFileName,
                "2  No record                |\n120\n 4 07|\n"
                "1  Restart                  |\n120\n 4 09|\n"
                "0  Record                   |\n120\n 4 11|\n");
    f.profile.set("Sound", 1);
    Texts heard;
    auto last = [&f] { return f.speaker.calls.empty() ? std::string("silence") : f.speaker.calls.back(); };
    f.run([&](MainWindow& w) {
        activate(w);
        auto clean = [&](const char* what) {
            QTest::keyClick(&w, Qt::Key_Right);
            whileOpen([&] { QTest::keyClick(&w, Qt::Key_Right); return 0; }, [](TemplateDialog& d) { d.reject(); });
            std::string entry = what;  // built in place: GCC 12 at -O3 warns falsely (-Wrestrict) on `what + ...`
            entry += ' ';
            entry += last();
            heard.push_back(entry);
            activate(w);
        };
        clean("first completion");
        QTest::keyClick(&w, Qt::Key_F2);
        heard.push_back("restart " + last());
        // Two moves again equal the stored best of 2 but do not beat it, so this is no record and
        // section "2" plays.
        clean("tie");
        w.close();
    });
    EXPECT_EQ(heard, (Texts{"first completion beep 262 500", "restart beep 330 500", "tie beep 392 500"}));
}

TEST(Completion, ARecordTheDiskRefusesIsToldAfterTheDialogAndStoredAtTheEnd) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    Texts boxesDuringDialog;
    f.run([&](MainWindow& w) {
        activate(w);
        f.presenter.calls.clear();  // the box about the missing help library
        QTest::keyClick(&w, Qt::Key_Right);
        {
            // The limit ends with this block, so writes fail while the level is being solved but
            // succeed when the game ends.
            FileSizeLimit noRoom;
            whileOpen([&] { QTest::keyClick(&w, Qt::Key_Right); return 0; }, [&](TemplateDialog& d) {
                EXPECT_EQ(d.controlAs<QLabel>(211)->text(), "First time to complete this level!");
                // A copy made while the dialog is up; it must stay empty, which shows that the box
                // comes later.
                boxesDuringDialog = f.presenter.texts();
                d.reject();
            });
        }
        EXPECT_EQ(f.presenter.texts(), (Texts{"alarm", "Cannot store the new best score:\nFile too large\n"
                                           "It is written at the next new best or when the game ends."}));
        EXPECT_EQ(f.presenter.calls.back().owner, w.client());
        // The score file already exists, filled with zeros, so the refused write leaves 0 and not
        // the 0xFFFF of a short file.
        EXPECT_EQ(scoreOnDisk(f.dir.path() / "Scrubbix.SCO", 0), 0);
        EXPECT_EQ(w.windowTitle(), "Scrubbix - Level 1") << "the run goes on";
        w.close();
    });
    EXPECT_TRUE(boxesDuringDialog.empty());
    EXPECT_EQ(scoreOnDisk(f.dir.path() / "Scrubbix.SCO", 0), 2) << "written again at the end of the run";
    // The alarm and its box are two calls.
    EXPECT_EQ(f.presenter.calls.size(), 2u) << "no second box once it is stored";
}

// The moves of a new best that the solution file cannot take (a FIFO under its name) are told
// after the dialog as a record's are, and written when the game ends once the file takes them.
TEST(Completion, MovesTheSolutionFileRefusesAreToldAndWrittenAtTheEnd) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    f.folders.user = f.dir.path() / "user";
    fs::create_directories(f.folders.user);
    const fs::path solutions = f.folders.user / "level-solutions";
    ASSERT_EQ(::mkfifo(solutions.c_str(), 0600), 0);
    f.run([&](MainWindow& w) {
        activate(w);
        f.presenter.calls.clear();  // the box about the missing help library
        QTest::keyClick(&w, Qt::Key_Right);
        whileOpen([&] { QTest::keyClick(&w, Qt::Key_Right); return 0; }, [](TemplateDialog& d) { d.reject(); });
        EXPECT_EQ(f.presenter.texts(),
                  (Texts{"alarm", "Cannot keep the moves of the new best:\nthe solution file is not a regular file\n"
                                  "It is written at the next new best or when the game ends."}));
        // With the FIFO gone the name is free, and the write at the end can create a regular file.
        fs::remove(solutions);
        w.close();
    });
    EXPECT_EQ(f.presenter.calls.size(), 2u) << "no second box once they are written";
    std::ifstream in(solutions);
    std::string heading, line;
    // The first line is a heading; the moves start on the second.
    std::getline(in, heading);
    std::getline(in, line);
    EXPECT_EQ(line.substr(0, 2), "1/") << "level 1's moves, written at the end";
    // The two pushes to the right that solved the level.
    EXPECT_EQ(line.substr(line.size() - 2), "RR");
}

// Without a user's folder the records of level files have nowhere to go: told at the completion.
TEST(Completion, RecordsKeptOnlyInMemoryAreTold) {
    GameRunFixture f;  // no user's folder
    writeLevels(f.dir.file("scrubbix.dat"), {kLevelOne});
    // Three rows of four squares, which a single push to the right completes.
    const std::string level = f.dir.write("Small.sbx", "3 4\nXXXX\nXMTC\nXXXX\n");
    f.startFile = level;
    const std::string told = "Level file records are kept for this run only:\n"
                             "$HOME and $XDG_DATA_HOME name no folder of the user";
    f.run([&](MainWindow& w) {
        activate(w);
        ASSERT_EQ(w.windowTitle().toStdString(), "Scrubbix - " + level);
        // Drops the boxes of the start, so that only what the completion adds is compared.
        f.presenter.calls.clear();
        whileOpen([&] { QTest::keyClick(&w, Qt::Key_Right); return 0; }, [&](TemplateDialog& d) { d.reject(); });
        settle(w);
        w.close();
    });
    EXPECT_EQ(f.presenter.texts(), (Texts{"alarm", told}));
}

}  // namespace
