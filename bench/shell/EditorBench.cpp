// The level editor: one edit to the screen on a 50 x 50 room, drawing only the squares it changed
// against repainting the whole room as a redraw of everything would; and the solver's verdict
// for each of the 50 shipped levels, from the last edit to the verdict on the event loop, with
// the loop's lateness (a 1 ms timer) meanwhile.
#include "formats/LevelDataFile.h"
#include "formats/Settings.h"
#include "game/EditorGrid.h"
#include "shell/editor/EditorPanel.h"
#include "shell/editor/EditorView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

EditorGrid fiftyByFifty() {
    EditorGrid grid = EditorGrid::walledRoom(50, 50);
    for (int r = 2; r < 48; r += 4)
        for (int c = 2; c < 48; c += 3) grid.at(r, c) = (c / 3) % 2 ? CELL_WALL : CELL_TRASH;
    grid.at(25, 25) = CELL_PLAYER;
    return grid;
}

// Arg 0: the squares the edit changed are repainted; arg 1: the whole room is.
void BM_EditorEditToScreen(benchmark::State& state) {
    const bool whole = state.range(0) != 0;
    Settings settings;
    settings.tileSize = 18;
    EditorPanel panel(settings);
    panel.open(fiftyByFifty(), "bench");
    panel.resize(1000, 1100);
    panel.show();
    settle();
    EditorView* view = panel.view();
    std::uint64_t squares = 0;
    int step = 0;
    for (auto _ : state) {
        const std::uint64_t before = view->squaresDrawn();
        QElapsedTimer clock;
        clock.start();
        // A key on the way: the cursor moves and the tool is laid, the line under the room follows.
        panel.chooseTool(step % 2 ? EditorTool::floor : EditorTool::wall);
        panel.moveCursor(0, (step / 40) % 2 ? -1 : 1, true);
        if (whole) view->update();
        // The paint the edit asked for, as the event loop would deliver it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        squares += view->squaresDrawn() - before;
        ++step;
    }
    state.counters["squares_per_edit"] = benchmark::Counter(static_cast<double>(squares), benchmark::Counter::kAvgIterations);
}

// The 50 levels of the shipped level data file as rooms.
std::vector<EditorGrid> shippedRooms() {
    std::vector<EditorGrid> rooms;
    std::FILE* file = std::fopen(SCRUBBIX_GAME_DIR "/scrubbix.dat", "rb");
    if (!file) return rooms;
    for (std::uint16_t level = 0; level < kLevelCount; ++level) {
        Board board;
        std::int16_t row = 0, col = 0;
        if (readLevelRecord(file, level, kMaxCells, board, row, col)) rooms.push_back(gridFromBoard(board, row, col));
    }
    std::fclose(file);
    return rooms;
}

void BM_EditorVerdictLatency(benchmark::State& state) {
    const std::vector<EditorGrid> rooms = shippedRooms();
    if (rooms.empty()) {
        state.SkipWithError("no level data file");
        return;
    }
    Settings settings;
    for (auto _ : state) {
        EditorPanel panel(settings);
        std::vector<double> latency, proofs, late;
        int proven = 0;
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last != 0) late.push_back(std::max(0.0, static_cast<double>(now - last) / 1e6 - 1.0));
            last = now;
        });
        tick.start();
        for (const EditorGrid& room : rooms) {
            QEventLoop loop;
            const auto done = QObject::connect(&panel, &EditorPanel::statusChanged, &loop, [&] {
                const auto s = panel.verdict().state();
                if (s != EditorVerdict::State::waiting && s != EditorVerdict::State::searching) loop.quit();
            });
            // The last edit: the room put in, then the verdict waited for on the event loop.
            const qint64 edited = clock.nsecsElapsed();
            panel.open(room, "bench");
            if (panel.verdict().state() == EditorVerdict::State::waiting || panel.verdict().state() == EditorVerdict::State::searching)
                loop.exec();
            latency.push_back(static_cast<double>(clock.nsecsElapsed() - edited) / 1e6);
            // A solution found fast stands at once; the proof of the shortest may come after it.
            QObject::disconnect(done);
            QEventLoop proof;
            const auto proofLink = QObject::connect(&panel, &EditorPanel::statusChanged, &proof, [&] {
                if (!panel.verdict().searching()) proof.quit();
            });
            if (panel.verdict().searching()) proof.exec();
            QObject::disconnect(proofLink);
            proofs.push_back(static_cast<double>(clock.nsecsElapsed() - edited) / 1e6);
            proven += panel.verdict().state() == EditorVerdict::State::provenSolvable;
            if (latency.back() > 1000) std::fprintf(stderr, "level %zu: %.0f ms to the first verdict\n", latency.size(), latency.back());
        }
        tick.stop();
        std::sort(latency.begin(), latency.end());
        std::sort(proofs.begin(), proofs.end());
        std::sort(late.begin(), late.end());
        state.counters["levels"] = static_cast<double>(rooms.size());
        state.counters["proven_optimal"] = proven;
        state.counters["median_ms"] = latency[latency.size() / 2];
        state.counters["worst_ms"] = latency.back();
        state.counters["proof_median_ms"] = proofs[proofs.size() / 2];
        state.counters["proof_worst_ms"] = proofs.back();
        state.counters["loop_late_p99_ms"] = late.empty() ? 0 : late[late.size() * 99 / 100];
        state.counters["loop_late_worst_ms"] = late.empty() ? 0 : late.back();
    }
}

}  // namespace

BENCHMARK(BM_EditorEditToScreen)->Arg(0)->Arg(1)->ArgName("whole_room")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_EditorVerdictLatency)->Iterations(1)->Unit(benchmark::kSecond);
