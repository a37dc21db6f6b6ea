// The rules' hot paths: loading a level; one step, push, undo or redo followed by the completion
// test, on a small level and on one of 16 million squares.
#include "game/BoardInPlay.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "tests/support/LevelFixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>

namespace {

// Counts heap allocations made while `counting` is set, to show that a move allocates nothing.
std::size_t allocations = 0;
bool counting = false;

class NullHost : public GameHost {
public:
    void updateTitle() override {}
    void fitWindowToBoard(std::int16_t) override {}
    void invalidateSquare(std::int16_t row, std::int16_t col) override { benchmark::DoNotOptimize(row + col); }
    void invalidateBoard() override {}
    void runLevelCompleteDialog() override {}
    int runSelectLevelDialog() override { return 1; }
    void DosBeep(std::uint32_t, std::uint32_t) override {}
    void DosSleep(std::uint32_t) override {}
};

// A walled room `rows` x `cols` with the player in the middle of the last row but one, a piece of
// trash to its right and the can far away: the completion test walks nearly the whole board.
std::string room(int rows, int cols) {
    std::string text;
    for (int r = 0; r < rows; ++r) {
        std::string line(static_cast<std::size_t>(cols), ' ');
        line.front() = line.back() = 'X';
        if (r == 0 || r == rows - 1) line.assign(static_cast<std::size_t>(cols), 'X');
        if (r == rows - 2) {
            line[static_cast<std::size_t>(cols / 2)] = 'M';
            line[static_cast<std::size_t>(cols / 2 + 1)] = 'T';
        }
        if (r == 1) line[static_cast<std::size_t>(cols - 2)] = 'C';
        text += line + '\n';
    }
    return text;
}

struct Game {
    Game(int rows, int cols) : fixture(LevelDataFixture::fromDrawings({room(rows, cols)})) {
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
    }
    LevelDataFixture fixture;
    GameSession session;
    NullHost host;
};

// One game per size for the whole run: building the largest level takes a while.
Game& game(int rows, int cols) {
    static std::map<std::pair<int, int>, std::unique_ptr<Game>> games;
    auto& g = games[{rows, cols}];
    if (!g) g = std::make_unique<Game>(rows, cols);
    loadLevel(g->session, g->host);
    return *g;
}

void loadLevel20x16(benchmark::State& state) {
    Game& g = game(16, 20);
    for (auto _ : state) {
        loadLevel(g.session, g.host);
        benchmark::DoNotOptimize(g.session.board.cells.get());
    }
}
BENCHMARK(loadLevel20x16);

void report(benchmark::State& state, std::int64_t perIteration) {
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(allocations) /
                                                     static_cast<double>(state.iterations() * perIteration));
}

// Steps left and right, each followed by the completion test. `fullWalk` adds the walk over every
// square that the completion test made before it kept a count: the old cost, for comparison.
void steps(benchmark::State& state, int rows, int cols, bool fullWalk) {
    Game& g = game(rows, cols);
    onDirection(g.session, g.host, CMD_LEFT);
    allocations = 0;
    for (auto _ : state) {
        counting = true;
        onDirection(g.session, g.host, CMD_RIGHT);
        if (fullWalk) benchmark::DoNotOptimize(countLooseTrash(g.session.board));
        onDirection(g.session, g.host, CMD_LEFT);
        if (fullWalk) benchmark::DoNotOptimize(countLooseTrash(g.session.board));
        counting = false;
    }
    report(state, 2);
}

// A push to the right, then its undo, which brings the piece back for the next push.
void pushes(benchmark::State& state, int rows, int cols) {
    Game& g = game(rows, cols);
    allocations = 0;
    for (auto _ : state) {
        counting = true;
        onDirection(g.session, g.host, CMD_RIGHT);
        onUndo(g.session, g.host);
        counting = false;
    }
    report(state, 2);
}

// Undoes (or redoes) one step of a history of a million; when it runs out, the other way back,
// untimed.
void undoRedo(benchmark::State& state, int rows, int cols, bool undo) {
    Game& g = game(rows, cols);
    onDirection(g.session, g.host, CMD_LEFT);
    for (int i = 0; i < 1 << 20; ++i) onDirection(g.session, g.host, i % 2 ? CMD_LEFT : CMD_RIGHT);
    if (!undo) while (g.session.history.canUndo()) onUndo(g.session, g.host);
    allocations = 0;
    for (auto _ : state) {
        if (undo ? !g.session.history.canUndo() : !g.session.history.canRedo()) {
            state.PauseTiming();
            if (undo) while (g.session.history.canRedo()) onRedo(g.session, g.host);
            else while (g.session.history.canUndo()) onUndo(g.session, g.host);
            state.ResumeTiming();
        }
        counting = true;
        if (undo) onUndo(g.session, g.host);
        else onRedo(g.session, g.host);
        counting = false;
    }
    report(state, 1);
}

void step20x16(benchmark::State& state) { steps(state, 16, 20, false); }
void push20x16(benchmark::State& state) { pushes(state, 16, 20); }
void undo20x16(benchmark::State& state) { undoRedo(state, 16, 20, true); }
void redo20x16(benchmark::State& state) { undoRedo(state, 16, 20, false); }
void step4000x4000(benchmark::State& state) { steps(state, 4000, 4000, false); }
void push4000x4000(benchmark::State& state) { pushes(state, 4000, 4000); }
void undo4000x4000(benchmark::State& state) { undoRedo(state, 4000, 4000, true); }
void redo4000x4000(benchmark::State& state) { undoRedo(state, 4000, 4000, false); }
void stepFullWalk20x16(benchmark::State& state) { steps(state, 16, 20, true); }
void stepFullWalk4000x4000(benchmark::State& state) { steps(state, 4000, 4000, true); }
BENCHMARK(step20x16);
BENCHMARK(push20x16);
BENCHMARK(undo20x16);
BENCHMARK(redo20x16);
BENCHMARK(step4000x4000);
BENCHMARK(push4000x4000);
BENCHMARK(undo4000x4000);
BENCHMARK(redo4000x4000);
BENCHMARK(stepFullWalk20x16);
BENCHMARK(stepFullWalk4000x4000);

}  // namespace

void* operator new(std::size_t size) {
    allocations += counting;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations += counting;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
