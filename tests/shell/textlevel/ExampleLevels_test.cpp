// The example text levels we ship in the game folder: each loads, is closed by walls, and can be
// cleaned up.
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// True when the player cannot walk off the board: no square reachable without crossing a wall
// lies on its edge.
bool closedByWalls(const GameSession& s) {
    const Board& b = s.board;
    std::vector<bool> seen(b.cellCount());
    std::vector<std::pair<int, int>> todo{{s.playerRow, s.playerCol}};
    while (!todo.empty()) {
        const auto [r, c] = todo.back();
        todo.pop_back();
        if (r < 0 || c < 0 || r > b.lastRow || c > b.lastCol || cellAt(b, r, c).wall) continue;
        const std::size_t i = static_cast<std::size_t>(r) * (b.lastCol + 1u) + static_cast<std::size_t>(c);
        if (seen[i]) continue;
        seen[i] = true;
        if (r == 0 || c == 0 || r == b.lastRow || c == b.lastCol) return false;
        todo.insert(todo.end(), {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}});
    }
    return true;
}

TEST(ExampleLevels, EachLoadsAndCanBeCleanedUp) {
    struct Case {
        const char* file;
        const char* solution;  // U D L R
    };
    const Case cases[] = {
        {"Warmup.SBX", "URRRLLDRR"},
        {"Courtyard.SBX", "DLLDRRRULUULULDDURRRURDD"},
        {"Storeroom.SBX", "LLLURURDDRRURRDLLLLLDRUUUURRDDULLULDDRDRR"},
    };
    std::size_t shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SCRUBBIX_GAME_DIR)) {
        if (entry.path().extension() == ".SBX") ++shipped;
    }
    EXPECT_EQ(shipped, std::size(cases)) << "every example level needs a solution here";

    for (const Case& c : cases) {
        GameSession session;
        FakeHost host(session);
        FakeTextLevelHost textHost;
        textHost.choose(std::string(SCRUBBIX_GAME_DIR) + "/" + c.file);
        loadTextLevel(session, host, textHost);
        ASSERT_TRUE(session.board.present()) << c.file;
        EXPECT_TRUE(textHost.messages.shown.empty()) << c.file;
        EXPECT_TRUE(closedByWalls(session)) << c.file;

        const std::string moves = c.solution;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            host.take();
            const char m = moves[i];
            onDirection(session, host, m == 'U' ? CMD_UP : m == 'D' ? CMD_DOWN : m == 'L' ? CMD_LEFT : CMD_RIGHT);
            const auto calls = host.take();
            const bool completed = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
                return call.starts_with("levelComplete");
            });
            EXPECT_EQ(completed, i + 1 == moves.size()) << c.file << " after move " << i + 1;
            if (completed) break;
        }
    }
}

}  // namespace
