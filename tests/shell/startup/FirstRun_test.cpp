// The first run's tile size on the screen the test runs on (see CMakeLists.txt for the screens).
#include "tests/support/AppFakes.h"

#include "shell/view/BoardView.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

const std::string kLevel =
    "XXXXXX\n"
    "XM.TCX\n"
    "XXXXXX\n";

// What a first run picks on each screen the tests are run on.
std::int32_t expectedFirstRunSize() {
    const std::map<std::pair<int, int>, std::int32_t> kSizes = {
        {{1920, 1080}, 44},  // 16 squares of 45 take 720 lines, two thirds of 1080
        {{1366, 768}, 31},
    };
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const auto it = kSizes.find({screen.width(), screen.height()});
    return it == kSizes.end() ? 0 : it->second;
}

TEST(FirstRun, TakesTheTileSizeFromTheScreenAndKeepsIt) {
    const std::int32_t expected = expectedFirstRunSize();
    ASSERT_NE(expected, 0) << "a screen this test knows";
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.run([&](MainWindow& w) {
        EXPECT_EQ(w.client()->cellWidth(), expected + 1);
        w.close();
    });
    EXPECT_EQ(f.profile.get("Bitmap Size"), expected) << "the next run starts with it";
}

TEST(FirstRun, AStoredTileSizeWins) {
    GameRunFixture f;
    writeLevels(f.dir.file("scrubbix.dat"), {kLevel});
    f.profile.set("Bitmap Size", 18);
    f.run([&](MainWindow& w) {
        EXPECT_EQ(w.client()->cellWidth(), 19);
        w.close();
    });
    EXPECT_EQ(f.profile.get("Bitmap Size"), 18);
}

}  // namespace
