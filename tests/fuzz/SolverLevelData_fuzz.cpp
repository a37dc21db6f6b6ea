// The solver's level data file input, read beside the game's own loader: where both take a level
// they must see the same board. Input: the file itself.
#include "core/LevelDataFile.h"
#include "tests/fuzz/BoardChecks.h"
#include "tests/fuzz/SolverChecks.h"
#include "tools/levelfile/LevelDataWriter.h"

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
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto records = decodeLevelDataFile(bytes);
    FUZZ_CHECK(records.size() == kLevelTableSize);

    GameSession session;
    session.cellLimit = kCellLimit;
    session.levelDataFile = std::fopen(levelFile.fill({data, size}).c_str(), "rb");
    FUZZ_CHECK(session.levelDataFile != nullptr);
    SilentHost host;

    int searches = 0;
    for (std::uint16_t level = 0; level < kLevelTableSize; ++level) {
        const auto& record = records[level];
        std::optional<Puzzle> puzzle;
        if (record) {
            const int rows = static_cast<int>(record->rows & 0xFFFF), columns = static_cast<int>(record->columns & 0xFFFF);
            FUZZ_CHECK(record->words.size() == static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
            drawingFromRecord(*record);
            puzzle = puzzleFromWords(rows, columns, record->words);
            if (puzzle && searches < kMaxSearches) {
                ++searches;
                checkSearch(*puzzle);
            } else if (puzzle) {
                checkPuzzle(*puzzle);
            }
        }
        session.level = level;
        loadLevel(session, host);
        if (!session.board.present()) continue;
        checkBoard(session);
        // The game plays this level; the solver reads it whole, and alike unless it is too big to search.
        FUZZ_CHECK(record.has_value());
        const std::size_t framed = (std::size_t{session.board.lastRow} + 3) * (std::size_t{session.board.lastCol} + 3);
        FUZZ_CHECK(puzzle.has_value() || framed > 0xFFFF);
        if (puzzle) compare(session, *puzzle);
    }
    std::fclose(session.levelDataFile);
    return 0;
}
