// Every shipped level completed by its optimal solution through the game's own moves and
// completion: the solution is kept, read back by a fresh run, and replays to the completion.
#include "game/KeptSolutions.h"
#include "game/LevelComplete.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "core/rules/CellWords.h"
#include "formats/LevelDataFile.h"
#include "solver/LevelRules.h"
#include "solver/Solver.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PressMoves.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct GameRun {
    explicit GameRun(const std::filesystem::path& folder, std::uint16_t level) {
        session.levelDataFile = std::fopen(LEVEL_DATA_FILE, "rb");
        session.scoreFile = scores.file();
        session.solutions.setPath(folder / SolutionFile::kFileName);
        session.level = level;
        host.onLevelComplete = [this] { completeLevel(session, host); };
        loadLevel(session, host);
    }
    ~GameRun() {
        if (session.levelDataFile) std::fclose(session.levelDataFile);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    ScoreFixture scores;
    GameSession session;
    FakeHost host{session};
};

class KeptShippedSolution : public ::testing::TestWithParam<int> {};

TEST_P(KeptShippedSolution, IsKeptAndReplaysToTheCompletion) {
    const auto level = static_cast<std::uint16_t>(GetParam() - 1);
    TempDir folder;
    std::string solution;
    {
        GameRun first(folder.path(), level);
        ASSERT_TRUE(first.session.board.present()) << LEVEL_DATA_FILE;
        const Board& b = first.session.board;
        std::vector<std::uint16_t> words;
        for (int r = 0; r <= b.lastRow; ++r)
            for (int c = 0; c <= b.lastCol; ++c) words.push_back(wordFromCell(cellAt(b, r, c)));
        const auto puzzle = puzzleFromWords(b.lastRow + 1, b.lastCol + 1, words);
        ASSERT_TRUE(puzzle);
        const SolveResult result = solve(*puzzle);
        ASSERT_EQ(result.status, SolveStatus::solved);
        solution = result.solution;
        pressMoves(first.session, first.host, solution);
        EXPECT_EQ(first.scores.word(level), solution.size()) << "completed, and its best stored";
    }
    GameRun again(folder.path(), level);
    ASSERT_EQ(keptSolution(again.session), solution);
    FakeClock clock;
    MovePlayback playback(again.session, again.host, clock);
    ASSERT_TRUE(replayKeptSolution(again.session, again.host, playback));
    clock.advance(solution.size() * MovePlayback::kDefaultIntervalMs);
    EXPECT_EQ(playback.lastEnd(), MovePlayback::End::completed);
    EXPECT_EQ(playback.made(), solution.size());
    const auto calls = again.host.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "levelComplete moves=" + std::to_string(solution.size())),
              calls.end());
}

INSTANTIATE_TEST_SUITE_P(Levels, KeptShippedSolution, ::testing::Range(1, kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) { return "Level" + std::to_string(param.param); });

}  // namespace
