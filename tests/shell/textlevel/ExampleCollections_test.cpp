// The example collections we ship in the game folder: each reads whole, names its levels, and
// every level can be cleaned up with the moves given here (found by tools/solver).
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Level {
    const char* title;
    const char* solution;  // U D L R
};

struct Collection {
    const char* file;
    std::vector<Level> levels;
};

TEST(ExampleCollections, EachLevelIsNamedAndCanBeCleanedUp) {
    const Collection collections[] = {
        {"Sampler.xsb",
         {{"First Push", "RRR"},
          {"Around the Corner", "RULUR"},
          {"Two Lanes", "DLLLRRRUULLL"},
          {"Pantry", "RRUULULDLLULD"},
          {"Crossing", "UDDURLL"},
          {"Ring", "URURDDLLLLUR"},
          {"Four Doors", "LLUURDLDRDLDRUURRURUL"}}},
        {"Corridors.sok",
         {{"Narrow Way", "DDDDLLLLULLLDLLURRRR"},
          {"Two Shafts", "RRRRRDRRULLLRRRRDRRULLLLL"},
          {"Side Door", "LLLLLLLLLUURDLDRRLLUUUURDDDLDR"},
          {"Cross Hall", "LLULLDLLLLRRRRURRDLLLL"},
          {"Dog Leg", "LLLLLLLRDDDRRRRUUDDLLLLUUURRRR"},
          {"Short Cut", "DDLDDRDLLLLLL"}}},
        {"Workshop.txt",
         {{"Bench", "RRRURURDDDRDDLUUUUDDRRULDLURULLLLRRUURRDLLRRDDRDLDLUURULLLULDULDDURRDLLULDDD"},
          {"Tool Rack", "RRRRDLLDLUULURRRDRRRDLLLLDLULURRRDRRRURRDLLLLLLDLU"},
          {"Paint Shelf", "RRURRRRUUULDDRUUUULDDDRUUURDDDDLDLLLLULDRRRURDRURRDL"},
          {"Lathe", "RRRRRDLLLULLDDRULURRRDRURRRDLRDDLUURULLLUDDLUURDDRRURD"},
          {"Store", "LUUULLDRURDDRDDLULURUULLDRDRDRRUURULLLLDLURRDDLDRUUURRDDLD"},
          {"Drill Press", "LLLLLDDLLLUURRRDDLLURLLURRDRRRUUULLDDRDRRRURDLLLULLLDRR"}}},
    };
    for (const Collection& c : collections) {
        const std::string path = std::string(SCRUBBIX_GAME_DIR) + "/" + c.file;
        const CollectionRead read = readCollectionFile(path);
        ASSERT_TRUE(read.collection) << c.file << ": " << read.reason;
        ASSERT_EQ(read.collection->levels.size(), c.levels.size()) << c.file;
        for (std::size_t k = 0; k < c.levels.size(); ++k) {
            EXPECT_EQ(read.collection->levels[k].title, c.levels[k].title) << c.file;

            GameSession session;
            FakeHost host(session);
            FakeTextLevelHost textHost;
            textHost.pick = [k](const LevelCollection&) { return std::optional<std::size_t>(k); };
            openLevelFile(session, host, textHost, path);
            ASSERT_EQ(session.played.index, k) << c.file;
            const std::string moves = c.levels[k].solution;
            for (std::size_t i = 0; i < moves.size(); ++i) {
                host.take();
                const char m = moves[i];
                onDirection(session, host, m == 'U' ? CMD_UP : m == 'D' ? CMD_DOWN : m == 'L' ? CMD_LEFT : CMD_RIGHT);
                const auto calls = host.take();
                const bool completed = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
                    return call.starts_with("levelComplete");
                });
                EXPECT_EQ(completed, i + 1 == moves.size()) << c.file << " level " << k + 1 << " after move " << i + 1;
                if (completed) break;
            }
        }
    }
}

}  // namespace
