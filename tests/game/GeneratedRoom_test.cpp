/*
 * Checks that a seeded request gives an equal room when repeated and a different one under another
 * seed, and that the room passes the editor's checks with the requested number of pieces.
 */
#include "game/GeneratedRoom.h"

#include "game/EditorChecks.h"
#include "solver/SolverRun.h"
#include "tests/support/EditorRooms.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneratedRoom, ASeedGivesTheSameSolvableRoomAgainAndAnotherSeedAnother) {
    const GenerateRequest request{.rows = 6, .columns = 7, .pieces = 2, .seed = 11};
    const std::optional<EditorGrid> room = generatedRoom(request);
    ASSERT_TRUE(room);
    EXPECT_EQ(generatedRoom(request), room);
    const EditorChecks checks = checkRoom(*room);
    EXPECT_TRUE(checks.playable()) << checksText(checks) << "\n" << drawingOf(*room);
    EXPECT_EQ(checks.pieces, 2);
    const std::optional<Puzzle> puzzle = puzzleFromGrid(*room);
    ASSERT_TRUE(puzzle);
    // The editor's checks do not stand in for a solution, so a search has to find one.
    EXPECT_EQ(runSearch(*puzzle, {.mode = SearchMode::any, .maxSeconds = 30}).status, SolveStatus::solved);
    GenerateRequest other = request;
    other.seed = 12;
    EXPECT_NE(generatedRoom(other), room);
}

}  // namespace
