// Start-up to the first complete paint against a bare window of the same size, in this process
// and as whole processes with the program's own services; how many paints start-up takes; one
// step from key event to repainted squares against drawing the same tiles. The tile benchmarks
// are in TileBench.cpp; those for a screen of scale factor 2 run in a child on such a screen.
#include "bench/shell/BoardLevel.h"
#include "bench/shell/TileBench.h"
#include "game/GameSession.h"
#include "game/LevelLoading.h"
#include "formats/SettingsCodec.h"
#include "shell/window/MessageBoxes.h"
#include "shell/profile/QtProfileStore.h"
#include "shell/sound/PulseSpeaker.h"
#include "shell/view/BoardView.h"
#include "shell/view/ColorTable.h"
#include "tests/support/AppFakes.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"


#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include "shell/window/MenuTable.h"

#include <map>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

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

// One step: the key event through the accelerator, the move, and the paint of its squares; with
// the status bar shown (the default, bar:1) and hidden (bar:0).
void BM_StepKeyToRepaintedSquares(benchmark::State& state) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {largeLevel()});
    f.profile.set("Status Bar", static_cast<int>(state.range(0)));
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
BENCHMARK(BM_StepKeyToRepaintedSquares)->ArgName("bar")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The reference for a step: the same squares marked and painted with the same tiles, nothing else.
// The figure stands in the second of the two squares, where the view draws it (it used to stand
// above them, clipped away, so that only the floor was painted).
class TileWidget : public QWidget {
public:
    QPixmap floorTile, figure;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(0, 0, 57, 38), Qt::white);
        p.drawPixmap(20, 19, figure);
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

// A host whose refits size the real window.
struct WindowHost : FakeHost {
    GameSession& game;
    MainWindow& window;
    WindowHost(GameSession& s, MainWindow& w) : FakeHost(s), game(s), window(w) {}
    void fitWindowToBoard(std::int16_t t) override {
        window.fitWindowToBoard(t, game.board.lastRow + 1, game.board.lastCol + 1);
    }
};

// How many paints start-up takes, and how many squares they draw, with the level loaded by the
// first paint (as before: that paint refits the window, which is then painted again) and with the
// level loaded before the window shows.
void BM_StartupPaintsLevelLoadedByFirstPaint(benchmark::State& state) {
    LevelDataFixture file = LevelDataFixture::fromDrawings({largeLevel()});
    std::uint64_t paints = 0, squares = 0;
    for (auto _ : state) {
        GameSession session;
        session.levelDataFile = file.file();
        session.settings.tileSize = 18;
        MainWindow window(session);
        WindowHost fit(session, window);
        window.client()->setLevelLoader([&] { loadLevel(session, fit); });
        window.show();
        waitUntil([&] { return window.client()->squaresDrawn() >= 20u * 16u; });
        QTest::qWait(50);
        paints += window.client()->paints();
        squares += window.client()->squaresDrawn();
    }
    state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
    state.counters["squares"] = benchmark::Counter(static_cast<double>(squares), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupPaintsLevelLoadedByFirstPaint)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartupPaintsRunGame(benchmark::State& state) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {largeLevel()});
    f.profile.set("Bitmap Size", 18);
    std::uint64_t paints = 0, squares = 0;
    for (auto _ : state) {
        f.run([&](MainWindow& w) {
            waitUntil([&] { return w.client()->squaresDrawn() >= 20u * 16u; });
            QTest::qWait(50);
            paints += w.client()->paints();
            squares += w.client()->squaresDrawn();
            w.close();
        });
    }
    state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
    state.counters["squares"] = benchmark::Counter(static_cast<double>(squares), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupPaintsRunGame)->Iterations(5)->Unit(benchmark::kMillisecond);

// Whole processes, started and ended here: this same binary in one of its two child modes.
std::string selfPath;

// The seconds from starting the child to its end; a child that fails ends the benchmark.
double runChild(benchmark::State& state, const char* mode, const std::string& dir) {
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(selfPath.c_str(), selfPath.c_str(), mode, dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the child failed");
    return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
}

// The game folder of the process runs: the level, the shipped help library (so no box about it
// waits for a click) and a profile with 18-pixel tiles in a configuration folder of its own.
struct ProcessFolder {
    TempDir dir;
    bool complete = false;
    ProcessFolder() {
        writeLevels(dir.file("scrubbix.dat"), {largeLevel()});
        std::error_code ec;
        complete = std::filesystem::copy_file(std::filesystem::path(SCRUBBIX_GAME_DIR) / "Scrubbix.HLP",
                                              dir.path() / "Scrubbix.HLP", ec);
        QtProfileStore profile(QString::fromStdString(dir.file("config/Scrubbix/Scrubbix.ini")));
        writeSettings(profile, 0, Settings{.tileSize = 18, .backgroundColor = 8, .soundOn = 1});
        setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
    }
};

// Before: the game with fake speaker, settings and messages.
void BM_ProcessGameWithFakesToFirstCompletePaint(benchmark::State& state) {
    ProcessFolder folder;
    for (auto _ : state) state.SetIterationTime(runChild(state, "--child-game-fakes", folder.dir.path().string()));
}
BENCHMARK(BM_ProcessGameWithFakesToFirstCompletePaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The game as the program runs it: its own speaker, profile and message boxes.
void BM_ProcessGameToFirstCompletePaint(benchmark::State& state) {
    ProcessFolder folder;
    // Without the help library a real box would wait for a click.
    if (!folder.complete) state.SkipWithError("no help library in the game folder");
    for (auto _ : state) state.SetIterationTime(runChild(state, "--child-game", folder.dir.path().string()));
}
BENCHMARK(BM_ProcessGameToFirstCompletePaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The yardstick of the game's start: a window with the game's menus, texts through a translator.
void BM_ProcessMenusWindowToFirstPaint(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(runChild(state, "--child-menus", "."));
}
BENCHMARK(BM_ProcessMenusWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The game against its yardstick, their starts taken in turn, so that a machine whose load drifts
// weighs on both alike; the ratio is that of their medians.
void BM_ProcessGameAgainstMenusWindow(benchmark::State& state) {
    ProcessFolder folder;
    if (!folder.complete) state.SkipWithError("no help library in the game folder");
    std::vector<double> game, menus;
    for (auto _ : state) {
        game.push_back(runChild(state, "--child-game", folder.dir.path().string()));
        menus.push_back(runChild(state, "--child-menus", "."));
        state.SetIterationTime(game.back());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double g = median(game), m = median(menus);
    state.counters["game_ms"] = g * 1e3;
    state.counters["menus_ms"] = m * 1e3;
    state.counters["ratio"] = m > 0 ? g / m : 0.0;
}
BENCHMARK(BM_ProcessGameAgainstMenusWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_ProcessBareWindowToFirstPaint(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(runChild(state, "--child-bare", "."));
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
    if (std::strcmp(argv[1], "--child-menus") == 0) {
        QTranslator translator;
        if (translator.load(QStringLiteral(SCRUBBIX_GAME_DIR "/scrubbix_de.qm"))) QCoreApplication::installTranslator(&translator);
        QMainWindow window;
        std::map<std::uint16_t, QMenu*> menus;
        for (const MenuEntry& e : mainMenu()) {
            const QString text = QCoreApplication::translate("MenuEntry", e.text);
            QMenu* parent = e.parent != 0 ? menus.at(e.parent) : nullptr;
            if (e.kind == MenuKind::pullDown || e.kind == MenuKind::cascade) {
                menus[e.id] = parent ? parent->addMenu(text) : window.menuBar()->addMenu(text);
            } else if (e.kind == MenuKind::separator) {
                parent->addSeparator();
            } else {
                parent->addAction(text);
            }
        }
        auto* board = new BareWindow;
        window.setCentralWidget(board);
        window.setFixedSize(380, 352);
        window.show();
        waitUntil([&] { return board->painted; });
        return 0;
    }
    if (std::strcmp(argv[1], "--child-bare") == 0) {
        BareWindow window;
        window.setFixedSize(380, 352);
        window.show();
        waitUntil([&] { return window.painted; });
        return 0;
    }
    QTimer::singleShot(0, [] {
        if (MainWindow* w = runningWindow()) {
            waitUntil([&] { return w->client()->squaresDrawn() >= 20u * 16u; });
            w->close();
        }
    });
    if (std::strcmp(argv[1], "--child-game-fakes") == 0) {
        FakePresenter presenter;
        FakeSpeaker speaker;
        FakeProfile profile;
        profile.set("Bitmap Size", 18);
        RunServices services{.speaker = speaker, .presenter = presenter, .profile = profile, .gameDir = argv[2],
                             .startCommands = {}, .folders = {}, .startFile = {}};
        return runGame(services);
    }
    // The services of the program's own entry.
    PulseSpeaker speaker;
    QtProfileStore profile;
    DesktopMessagePresenter presenter(speaker);
    RunServices services{.speaker = speaker, .presenter = presenter, .profile = profile, .gameDir = argv[2],
                         .startCommands = {}, .folders = {}, .startFile = {}};
    return runGame(services);
}

// The benchmarks for a screen of scale factor 2, in a child on such a screen.
int runScaleTwo(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    registerScaleTwoBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    defaultHandler = qInstallMessageHandler(quietHandler);
    if (argc >= 3 && std::strncmp(argv[1], "--child-", 8) == 0) return runChildMode(argc, argv);
    selfPath = argv[0];
    if (argc >= 2 && std::strcmp(argv[1], "--scale-2") == 0) {
        argv[1] = argv[0];
        return runScaleTwo(argc - 1, argv + 1);
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    // The same options again, on a screen of scale factor 2.
    std::vector<char*> args{argv[0], const_cast<char*>("--scale-2")};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(const_cast<char*>("--benchmark_filter=AtScale2"));
    args.push_back(nullptr);
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_SCALE_FACTOR", "2", 1);
        execv(selfPath.c_str(), args.data());
        _exit(127);
    }
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
