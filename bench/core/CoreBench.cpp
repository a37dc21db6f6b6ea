// The rules' hot paths: loading a level, and one step or push followed by the completion test.
#include "core/LevelDataFile.h"
#include "core/Moves.h"
#include "tests/support/LevelFixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

void loadLevel20x16(benchmark::State& state) {
    Game game(16, 20);
    for (auto _ : state) {
        loadLevel(game.session, game.host);
        benchmark::DoNotOptimize(game.session.board.cells.get());
    }
}
BENCHMARK(loadLevel20x16);

// Steps left and right (or pushes right and steps back), each followed by the completion test.
void moves(benchmark::State& state, int rows, int cols, bool push) {
    Game game(rows, cols);
    if (!push) onDirection(game.session, game.host, CMD_LEFT);
    const int row = rows - 2;
    allocations = 0;
    for (auto _ : state) {
        counting = true;
        onDirection(game.session, game.host, push ? CMD_RIGHT : CMD_LEFT);
        onDirection(game.session, game.host, push ? CMD_LEFT : CMD_RIGHT);
        counting = false;
        if (push) {
            // Put the piece back so the next push finds the same board.
            Board& b = game.session.board;
            cellAt(b, row, cols / 2 + 2).trash = 0;
            cellAt(b, row, cols / 2 + 1).trash = 1;
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["allocations"] = static_cast<double>(allocations);
}

void step20x16(benchmark::State& state) { moves(state, 16, 20, false); }
void push20x16(benchmark::State& state) { moves(state, 16, 20, true); }
void step30000x93(benchmark::State& state) { moves(state, 30000, 93, false); }
void push30000x93(benchmark::State& state) { moves(state, 30000, 93, true); }
BENCHMARK(step20x16);
BENCHMARK(push20x16);
BENCHMARK(step30000x93);
BENCHMARK(push30000x93);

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
