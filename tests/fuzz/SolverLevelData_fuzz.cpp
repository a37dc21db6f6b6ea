// The level data file as the tools read it, beside the game's own loader: where the solver and the
// game both take a level they must see the same board, and a level the game can hold the solver
// takes. levelbuild's reader must give every record whole. Input: the file itself.
#include "game/LevelLoading.h"
#include "formats/LevelDataFile.h"
#include "formats/LevelDataWriter.h"
#include "solver/LevelInput.h"
#include "tests/fuzz/BoardChecks.h"
#include "tests/fuzz/SolverChecks.h"

namespace {

// More cells than a fuzz input can fill, few enough that refusing a large record stays quick.
constexpr std::size_t kCellLimit = 1 << 14;
constexpr int kMaxSearches = 1;

void compare(const GameSession& session, const Puzzle& p) {
    const Board& board = session.board;
    FUZZ_CHECK(board.lastRow + 1 == p.rows && board.lastCol + 1 == p.columns);
    FUZZ_CHECK(p.square(session.playerRow, session.playerCol) == p.player);
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.columns; ++c) {
            const Cell& cell = cellAt(board, r, c);
            const auto sq = static_cast<std::size_t>(p.square(r, c));
            FUZZ_CHECK(cell.wall == p.wall[sq] && cell.can == p.can[sq]);
            const bool loose = std::binary_search(p.trash.begin(), p.trash.end(), p.square(r, c));
            FUZZ_CHECK(loose == (cell.trash && !cell.wall));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile levelFile("scrubbix.dat");
    const std::string& path = levelFile.fill({data, size});

    const auto records = decodeLevelDataFile(std::vector<std::uint8_t>(data, data + size));
    FUZZ_CHECK(records.size() == kLevelTableSize);
    for (const auto& record : records) {
        if (!record) continue;
        const std::size_t rows = record->rows & 0xFFFF, columns = record->columns & 0xFFFF;
        FUZZ_CHECK(record->words.size() == rows * columns);
        const LevelDrawing drawing = drawingFromRecord(*record);
        FUZZ_CHECK(drawing.rowCount() == rows);
    }

    GameSession session;
    session.cellLimit = kCellLimit;
    session.levelDataFile = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(session.levelDataFile != nullptr);
    SilentHost host;

    int searches = 0;
    for (std::uint16_t level = 0; level < kLevelCount; ++level) {
        std::string error;
        const auto puzzle = puzzleFromLevelDataFile(path, level + 1, &error);
        if (puzzle && searches++ < kMaxSearches) checkSearch(*puzzle);
        else if (puzzle) checkPuzzle(*puzzle);
        else FUZZ_CHECK(!error.empty());

        session.level = level;
        loadLevel(session, host);
        if (session.board.present()) {
            checkBoard(session);
            const std::size_t framed =
                (std::size_t{session.board.lastRow} + 3) * (std::size_t{session.board.lastCol} + 3);
            // The solver takes every level the game plays, unless too big or one it cannot search.
            const Cell& start = cellAt(session.board, session.playerRow, session.playerCol);
            FUZZ_CHECK(puzzle.has_value() || framed > kMaxPuzzleSquares || (start.trash && !start.wall));
            if (puzzle) compare(session, *puzzle);
        } else if (puzzle) {
            // The game refuses only what is too big for it here.
            FUZZ_CHECK(std::size_t(puzzle->rows) * std::size_t(puzzle->columns) > kCellLimit);
        }
    }
    std::fclose(session.levelDataFile);
    return 0;
}
