#include "shell/window/ThreadWorkAside.h"

#include "formats/CollectionFile.h"
#include "formats/ScoreFile.h"
#include "tests/support/ScoreFixture.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

QProgressDialog* shownBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

// Another game holds the score file's lock and lets it go only when the UI thread runs a timer:
// the store gets it only if the UI thread is not the one waiting for it.
TEST(ThreadWorkAside, AStoreWaitsForTheLockOffTheUiThreadWhileTheWindowRunsOn) {
    ScoreFixture scores;
    ScoreFile& file = scores.file();
    const std::string self = "/proc/self/fd/" + std::to_string(fileno(file.stream));
    const int other = ::open(self.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    QTimer::singleShot(200, [other] { ::close(other); });

    QWidget window;
    ThreadWorkAside aside(&window);
    QThread* workedOn = nullptr;
    int stored = -1;
    aside.wait([&] {
        workedOn = QThread::currentThread();
        stored = storeBestScore(file, 3, 25, std::chrono::milliseconds(2000));
    });
    EXPECT_EQ(stored, 0);
    EXPECT_NE(workedOn, QThread::currentThread());
    EXPECT_EQ(scores.wordOnDisk(3), 25);
}

// A long read shows its box after a moment; its Cancel ends the read soon, as cancelled.
TEST(ThreadWorkAside, ALongReadShowsItsProgressAndCancelStopsIt) {
    std::string text;
    for (int i = 0; i < 10'000; ++i) text += "#####\n#@$.#\n#####\n\n";
    QWidget window;
    window.show();
    ThreadWorkAside aside(&window);
    ReadProgress progress;
    CollectionRead read;
    bool boxSeen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QProgressDialog* box = shownBox()) {
            boxSeen = true;
            EXPECT_EQ(box->labelText(), "Reading big.xsb ...");
            box->cancel();
        }
    });
    look.start(5);
    const auto started = std::chrono::steady_clock::now();
    // As slow as a large file on a slow disk: it goes on until the player cancels.
    aside.waitWithProgress("Reading big.xsb ...", progress, [&] {
        while (!progress.cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        read = parseCollection(text, &progress);
    });
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(read.cancelled);
    EXPECT_FALSE(read.collection);
    EXPECT_GE(took, std::chrono::milliseconds(ThreadWorkAside::kBoxAfterMs));
    EXPECT_EQ(shownBox(), nullptr) << "the box goes with the read";

    // A short one is over before any box.
    ReadProgress quick;
    boxSeen = false;
    aside.waitWithProgress("Reading small.xsb ...", quick, [&] { read = parseCollection("#####\n#@$.#\n#####\n", &quick); });
    EXPECT_FALSE(boxSeen);
    EXPECT_TRUE(read.collection);
}

}  // namespace
