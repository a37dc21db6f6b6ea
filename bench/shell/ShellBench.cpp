// Start-up to the first complete paint against a bare window of the same size; one step from key
// event to repainted squares against drawing the same tiles; a full repaint of a large board.
#include "core/GameSession.h"
#include "core/LevelDataFile.h"
#include "tests/shell/app/AppFakes.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "shell/view/BoardView.h"
#include "shell/view/ColorTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// A 20 x 16 board with a corridor for walking to and fro.
std::string largeLevel() {
    std::string s;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 20; ++c) {
            const bool edge = r == 0 || r == 15 || c == 0 || c == 19;
            char ch = edge ? 'X' : '.';
            if (r == 8 && c == 9) ch = 'M';
            if (r == 3 && c == 3) ch = 'T';
            if (r == 12 && c == 15) ch = 'C';
            if (r == 5 && (c % 4) == 1) ch = 'F';
            if (r == 10 && c > 2 && c < 17) ch = 'T';
            if (r == 11 && c > 2 && c < 17) ch = 'C';
            s += ch;
        }
        s += '\n';
    }
    return s;
}

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void waitUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// From calling the run to the first paint that drew the whole board.
void BM_StartupToFirstCompletePaint(benchmark::State& state) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {largeLevel()});
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        f.run([&](MainWindow& w) {
            waitUntil([&] { return w.client()->squaresDrawn() >= 20u * 16u; });
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
            w.close();
        });
    }
}
BENCHMARK(BM_StartupToFirstCompletePaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The bare reference: a window of the same size, shown, painted once.
class BareWindow : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        painted = true;
    }
};

void BM_BareWindowToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto* window = new BareWindow;
        window->setFixedSize(380, 352);
        window->show();
        waitUntil([&] { return window->painted; });
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        delete window;
        settle();
    }
}
BENCHMARK(BM_BareWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One step: the key event through the accelerator, the move, and the paint of its squares.
void BM_StepKeyToRepaintedSquares(benchmark::State& state) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {largeLevel()});
    f.run([&](MainWindow& w) {
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        waitUntil([&] { return w.client()->squaresDrawn() >= 20u * 16u; });
        settle();
        bool right = true;
        for (auto _ : state) {
            QTest::keyClick(&w, right ? Qt::Key_Right : Qt::Key_Left);
            QCoreApplication::processEvents();
            right = !right;
        }
        w.close();
    });
}
BENCHMARK(BM_StepKeyToRepaintedSquares)->Unit(benchmark::kMicrosecond);

// The reference for a step: the same squares marked and painted with the same tiles, nothing else.
class TileWidget : public QWidget {
public:
    QPixmap floorTile, figure;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(0, 0, 57, 38), Qt::white);
        p.drawPixmap(20, 0, figure);
    }
};

void BM_BareDrawSameTiles(benchmark::State& state) {
    TileWidget w;
    w.figure = QPixmap::fromImage(tilePicture(Tile::playerRight));
    w.setFixedSize(380, 352);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    settle();
    for (auto _ : state) {
        w.update(QRect(0, 19, 38, 19));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareDrawSameTiles)->Unit(benchmark::kMicrosecond);

// Every square of a 20 x 16 board at tile size 47.
void BM_FullRepaint20x16At47(benchmark::State& state) {
    GameSession session;
    FakeHost host(session);
    LevelDataFixture file = LevelDataFixture::fromDrawings({largeLevel()});
    session.levelDataFile = file.file();
    session.settings.tileSize = 47;
    loadLevel(session, host);
    BoardView view(session);
    view.setTileGeometry(47);
    view.setFixedSize(20 * 48, 16 * 48);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    settle();
    for (auto _ : state) view.repaint();
    state.counters["squares/paint"] = benchmark::Counter(
        static_cast<double>(view.squaresDrawn()) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(BM_FullRepaint20x16At47)->Unit(benchmark::kMicrosecond);

// Whole processes, started and ended here: this same binary in one of its two child modes.
std::string selfPath;

double runChild(const char* mode, const std::string& dir) {
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(selfPath.c_str(), selfPath.c_str(), mode, dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
}

void BM_ProcessGameToFirstCompletePaint(benchmark::State& state) {
    TempDir dir;
    writeLevels(dir.file("scrubbix.dat"), {largeLevel()});
    for (auto _ : state) state.SetIterationTime(runChild("--child-game", dir.path().string()));
}
BENCHMARK(BM_ProcessGameToFirstCompletePaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessBareWindowToFirstPaint(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(runChild("--child-bare", "."));
}
BENCHMARK(BM_ProcessBareWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

QtMessageHandler defaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    defaultHandler(type, context, message);
}

// The child modes: a whole start of the game or of a bare window, ended at its first complete paint.
int runChildMode(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (std::strcmp(argv[1], "--child-bare") == 0) {
        BareWindow window;
        window.setFixedSize(380, 352);
        window.show();
        waitUntil([&] { return window.painted; });
        return 0;
    }
    FakePresenter presenter;
    FakeSpeaker speaker;
    FakeProfile profile;
    RunServices services{.speaker = speaker, .presenter = presenter, .profile = profile, .gameDir = argv[2],
                         .startCommands = {}};
    QTimer::singleShot(0, [] {
        if (MainWindow* w = runningWindow()) {
            waitUntil([&] { return w->client()->squaresDrawn() >= 20u * 16u; });
            w->close();
        }
    });
    return runGame(services);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    defaultHandler = qInstallMessageHandler(quietHandler);
    if (argc >= 3 && std::strncmp(argv[1], "--child-", 8) == 0) return runChildMode(argc, argv);
    selfPath = argv[0];
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
