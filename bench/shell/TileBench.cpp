// The board's tiles: what a refit to the same size costs, and a full repaint against the same
// tiles drawn alone, with the tiles as they were drawn before (one pixel per logical pixel, scaled
// at every draw on a high-density screen) beside them.
#include "bench/shell/TileBench.h"
#include "bench/shell/BoardLevel.h"
#include "game/GameSession.h"
#include "game/LevelLoading.h"
#include "shell/view/BoardView.h"
#include "shell/view/ColorTable.h"
#include "shell/view/Tiles.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

// The pictures' own text, for the old way of preparing them.
#include "resources/tiles/empty_can.xpm"
#include "resources/tiles/full_can.xpm"
#include "resources/tiles/player_down.xpm"
#include "resources/tiles/player_left.xpm"
#include "resources/tiles/player_right.xpm"
#include "resources/tiles/player_up.xpm"
#include "resources/tiles/trash.xpm"
#include "resources/tiles/wall.xpm"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr std::array<const char* const*, kTileCount> kPictureText{
    wall_xpm, trash_xpm, player_left_xpm, player_right_xpm,
    player_up_xpm, player_down_xpm, full_can_xpm, empty_can_xpm,
};

using TileSet = std::array<QPixmap, kTileCount>;

// Before: after every refit each tile was decoded from its XPM text again and scaled by nearest
// neighbour to the tile size, one pixel per logical pixel.
TileSet oldTiles(int size) {
    TileSet set;
    for (std::size_t i = 0; i < kTileCount; ++i) {
        const QImage picture = QImage(kPictureText[i]).convertToFormat(QImage::Format_RGB32);
        set[i] = QPixmap::fromImage(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return set;
}

// The same tiles as the view prepares them now, at the device's own resolution.
TileSet deviceTiles(int size, qreal ratio) {
    TileSet set;
    for (std::size_t i = 0; i < kTileCount; ++i) {
        const int device = static_cast<int>(std::lround(size * ratio));
        set[i] = QPixmap::fromImage(scaledPicture(tilePicture(static_cast<Tile>(i)), device));
        set[i].setDevicePixelRatio(ratio);
    }
    return set;
}

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The session with the 20 x 16 board loaded at `size`.
struct LoadedBoard {
    GameSession session;
    FakeHost host{session};
    LevelDataFixture file = LevelDataFixture::fromDrawings({largeLevel()});
    explicit LoadedBoard(std::int16_t size) {
        session.levelDataFile = file.file();
        session.settings.tileSize = size;
        loadLevel(session, host);
    }
};

// Every square of the board drawn from a ready tile set, nothing else: the floor, the tiles at
// their places, no lock, no cache, no update rectangle.
class TilesAlone : public QWidget {
public:
    TilesAlone(const GameSession& session, int size, TileSet tiles)
        : session_(session), size_(size), tiles_(std::move(tiles)) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // as the view: no clearing before the paint
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const Board& board = session_.board;
        const int pitch = size_ + 1;
        for (int r = 0; r <= board.lastRow; ++r) {
            for (int c = 0; c <= board.lastCol; ++c) {
                const Cell& cell = cellAt(board, r, c);
                const QPoint at(c * pitch + 1, r * pitch);
                if (cell.wall) p.drawPixmap(at, tiles_[static_cast<std::size_t>(Tile::wall)]);
                if (cell.trash) p.drawPixmap(at, tiles_[static_cast<std::size_t>(Tile::trash)]);
                if (cell.can) p.drawPixmap(at, tiles_[static_cast<std::size_t>(cell.trash ? Tile::fullCan : Tile::emptyCan)]);
                if (cell.player) p.drawPixmap(at, tiles_[static_cast<std::size_t>(Tile::playerLeft)]);
            }
        }
    }

private:
    const GameSession& session_;
    int size_;
    TileSet tiles_;
};

template <typename W>
void repaintLoop(benchmark::State& state, W& widget, int size) {
    widget.setFixedSize(20 * (size + 1), 16 * (size + 1));
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    settle();
    for (auto _ : state) widget.repaint();
    state.counters["ratio"] = widget.devicePixelRatioF();
}

// A full repaint of the game's view.
void fullRepaint(benchmark::State& state) {
    const auto size = static_cast<std::int16_t>(state.range(0));
    LoadedBoard b(size);
    BoardView view(b.session);
    view.setTileGeometry(size);
    repaintLoop(state, view, size);
}

// The same tiles, prepared at the screen's resolution, drawn alone.
void preparedTilesAlone(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(0));
    LoadedBoard b(static_cast<std::int16_t>(size));
    TilesAlone alone(b.session, size, deviceTiles(size, 1.0));
    repaintLoop(state, alone, size);
}

void BM_FullRepaint20x16(benchmark::State& state) { fullRepaint(state); }
BENCHMARK(BM_FullRepaint20x16)->Arg(18)->Arg(47)->Unit(benchmark::kMicrosecond);
void BM_PreparedTilesAlone20x16(benchmark::State& state) { preparedTilesAlone(state); }
BENCHMARK(BM_PreparedTilesAlone20x16)->Arg(18)->Arg(47)->Unit(benchmark::kMicrosecond);

// What a refit to the same tile size costs the tiles: before, all eight decoded from their text
// and scaled again; now, the prepared ones found in the cache.
void BM_TilesAfterRefitOld(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(oldTiles(26));
}
BENCHMARK(BM_TilesAfterRefitOld)->Unit(benchmark::kMicrosecond);

void BM_TilesAfterRefitNew(benchmark::State& state) {
    TileCache cache;
    for (std::size_t i = 0; i < kTileCount; ++i) cache.tile(static_cast<Tile>(i), 26);
    for (auto _ : state)
        for (std::size_t i = 0; i < kTileCount; ++i) benchmark::DoNotOptimize(cache.tile(static_cast<Tile>(i), 26));
    state.counters["prepared"] = static_cast<double>(cache.preparations() - kTileCount);
}
BENCHMARK(BM_TilesAfterRefitNew)->Unit(benchmark::kMicrosecond);

// A whole level load with its refit and the full repaint after it, through the game's view.
void BM_LoadRefitRepaint(benchmark::State& state) {
    LoadedBoard b(26);
    BoardView view(b.session);
    view.setTileGeometry(26);
    view.setFixedSize(20 * 27, 16 * 27);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    settle();
    const std::size_t before = view.tiles().preparations();
    for (auto _ : state) {
        loadLevel(b.session, b.host);
        view.setTileGeometry(26);
        view.repaint();
    }
    state.counters["prepared"] = static_cast<double>(view.tiles().preparations() - before);
}
BENCHMARK(BM_LoadRefitRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

void registerScaleTwoBenchmarks() {
    for (int size : {18, 47}) {
        std::string suffix = "/";
        suffix += std::to_string(size);
        auto named = [&suffix](const char* base) {
            std::string name = base;
            name += suffix;
            return name;
        };
        benchmark::RegisterBenchmark(named("BM_FullRepaint20x16AtScale2").c_str(),
                                     [size](benchmark::State& s) {
                                         const auto n = static_cast<std::int16_t>(size);
                                         LoadedBoard b(n);
                                         BoardView view(b.session);
                                         view.setTileGeometry(n);
                                         repaintLoop(s, view, size);
                                     })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_PreparedTilesAlone20x16AtScale2").c_str(),
                                     [size](benchmark::State& s) {
                                         LoadedBoard b(static_cast<std::int16_t>(size));
                                         TilesAlone alone(b.session, size, deviceTiles(size, 2.0));
                                         repaintLoop(s, alone, size);
                                     })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(named("BM_OldTilesScaledAtDraw20x16AtScale2").c_str(),
                                     [size](benchmark::State& s) {
                                         LoadedBoard b(static_cast<std::int16_t>(size));
                                         TilesAlone old(b.session, size, oldTiles(size));
                                         repaintLoop(s, old, size);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}
