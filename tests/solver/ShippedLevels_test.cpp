// The levels we ship: each one keeps the shape rules, is solvable, and its optimum is the one in
// the table beside the drawings. The level is read back from the built scrubbix.dat with the
// game's own loader, so the file the game reads is the one checked.
#include "game/LevelLoading.h"
#include "core/rules/CellWords.h"
#include "formats/LevelDataFile.h"
#include "formats/LevelDataWriter.h"
#include "solver/LevelRules.h"
#include "solver/LevelTable.h"
#include "solver/Solver.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

std::string readText(const char* path) {
    const auto bytes = readFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
}

const std::vector<LevelDrawing>& sources() {
    static const auto levels = parseLevelDrawings(readText(LEVEL_SOURCES));
    return levels;
}

const std::vector<LevelTableRow>& table() {
    static const auto rows = parseLevelTable(readText(LEVEL_TABLE));
    return rows;
}

// The drawing as the game's board draws it back: full width, floor as blanks.
std::string normalised(const LevelDrawing& level) {
    std::string out;
    for (std::size_t r = 0; r < level.rowCount(); ++r) {
        if (r > 0) out += '\n';
        for (std::size_t c = 0; c < level.columnCount(); ++c) {
            const char ch = c < level.rows[r].size() ? level.rows[r][c] : ' ';
            out += letterFromWord(wordFromLetter(ch));
        }
    }
    return out;
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, KeepsTheRulesAndSolvesToTheTabledOptimum) {
    const int number = GetParam();
    ASSERT_EQ(sources().size(), kLevelCount);
    ASSERT_EQ(table().size(), kLevelCount);
    const LevelDrawing& drawing = sources()[static_cast<std::size_t>(number - 1)];
    const LevelTableRow& row = table()[static_cast<std::size_t>(number - 1)];
    SCOPED_TRACE(drawing.title);
    EXPECT_EQ(levelProblems(drawing), std::vector<std::string>{});

    std::FILE* file = std::fopen(LEVEL_DATA_FILE, "rb");
    ASSERT_NE(file, nullptr) << LEVEL_DATA_FILE;
    GameSession session;
    FakeHost host(session);
    session.levelDataFile = file;
    session.level = static_cast<std::uint16_t>(number - 1);
    loadLevel(session, host);
    std::fclose(file);
    ASSERT_TRUE(session.board.present());
    EXPECT_EQ(drawBoard(session), normalised(drawing)) << "scrubbix.dat is older than the drawings";

    const Board& b = session.board;
    std::vector<std::uint16_t> words;
    for (int r = 0; r <= b.lastRow; ++r)
        for (int c = 0; c <= b.lastCol; ++c) words.push_back(wordFromCell(cellAt(b, r, c)));
    const auto puzzle = puzzleFromWords(b.lastRow + 1, b.lastCol + 1, words);
    ASSERT_TRUE(puzzle);
    const SolveResult result = solve(*puzzle);
    ASSERT_EQ(result.status, SolveStatus::solved);

    EXPECT_EQ(row.level, number);
    EXPECT_EQ(row.title, drawing.title);
    EXPECT_EQ(row.rows, b.lastRow + 1);
    EXPECT_EQ(row.columns, b.lastCol + 1);
    EXPECT_EQ(row.pieces, trashCount(drawing));
    EXPECT_EQ(row.moves, result.moves);
    EXPECT_EQ(row.pushes, result.pushes);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) { return "Level" + std::to_string(param.param); });

// Checked against the table, which the per-level tests hold to the solver.
TEST(ShippedLevels, FiftyDistinctLevelsOfRisingDifficulty) {
    ASSERT_EQ(sources().size(), kLevelCount);
    ASSERT_EQ(table().size(), kLevelCount);
    std::set<std::string> shapes;
    for (const LevelDrawing& level : sources()) {
        EXPECT_FALSE(level.title.empty());
        EXPECT_TRUE(shapes.insert(canonicalDrawing(level)).second) << "same as an earlier level up to symmetry:\n"
                                                                  << normalised(level);
    }
    for (int i = 0; i < 3; ++i) {
        const LevelTableRow& first = table()[static_cast<std::size_t>(i)];
        EXPECT_GE(first.pieces, 1);
        EXPECT_LE(first.pieces, 3);
        EXPECT_LT(first.moves, 40) << first.title;
    }
    auto meanMoves = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += table()[i].moves;
        return sum / static_cast<double>(to - from);
    };
    EXPECT_GE(meanMoves(40, 50), 3 * meanMoves(0, 10));
    for (std::size_t i = 40; i < 50; ++i) EXPECT_GE(table()[i].pieces, 4) << table()[i].title;

    // The last ten are for experts: long, push-heavy, and crowded at the very end.
    EXPECT_GE(meanMoves(40, 50), 150);
    double pushes = 0;
    for (std::size_t i = 40; i < 50; ++i) {
        const LevelTableRow& row = table()[i];
        pushes += row.pushes;
        EXPECT_GE(row.moves, 120) << row.title;
        EXPECT_GE(3 * row.pushes, row.moves) << row.title << ": mostly walking";
        if (i >= 45) {
            EXPECT_GE(row.pieces, 7) << row.title;
        }
    }
    EXPECT_GE(pushes / 10, 50);
    const bool someFilled = std::any_of(sources().begin(), sources().end(), [](const LevelDrawing& level) {
        return normalised(level).find('F') != std::string::npos;
    });
    EXPECT_TRUE(someFilled);
}

}  // namespace
