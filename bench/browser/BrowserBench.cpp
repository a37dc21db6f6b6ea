// The level browser on a collection of 10,000 levels of 20 x 20 squares: its model made and the
// progress counted; the dialog opened until its first paint; a page scrolled and painted.
#include "bench/collections/RoomLevels.h"
#include "game/CollectionPlay.h"
#include "game/LevelBrowser.h"
#include "shell/browser/LevelBrowserDialog.h"
#include "tests/support/FakeHost.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListView>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kLevels = 10000;

std::string level(int k) { return roomLevel(k); }

// A session with the collection in play, its first level loaded.
struct Session {
    Session() {
        std::string text;
        for (int k = 0; k < kLevels; ++k) text += level(k);
        auto read = parseCollection(text);
        loadCollectionLevel(session, host, std::make_shared<const LevelCollection>(std::move(*read.collection)), "bench.xsb", 0);
    }
    GameSession session;
    FakeHost host{session};
};

Session& shared() {
    static Session s;
    return s;
}

void BM_BrowserModelAndProgress(benchmark::State& state) {
    Session& s = shared();
    for (auto _ : state) {
        const LevelBrowser browser(s.session);
        benchmark::DoNotOptimize(browser.progress());
    }
}
BENCHMARK(BM_BrowserModelAndProgress)->Unit(benchmark::kMillisecond);

// From the command to the dialog's first paint of its pictures, then a Page Down painted.
void BM_OpenBrowserAndPageDown(benchmark::State& state) {
    Session& s = shared();
    QMainWindow owner;
    owner.show();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* list = dialog ? dialog->findChild<QListView*>("levelPictures") : nullptr;
            if (!list) return;
            list->grab();
            QTest::keyClick(list, Qt::Key_PageDown);
            list->grab();
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
            dialog->reject();
        });
        runLevelBrowserDialog(&owner, s.session, s.host);
    }
}
BENCHMARK(BM_OpenBrowserAndPageDown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
