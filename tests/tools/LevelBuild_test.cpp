#include "formats/LevelDataWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Output {
    int status = -1;
    std::string text;
};

Output levelbuild(const std::string& arguments) {
    Output out;
    std::FILE* pipe = popen((std::string(LEVELBUILD_BINARY) + " " + arguments).c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.text.append(buffer, n);
    out.status = pclose(pipe);
    return out;
}

LevelRecord record(const std::string& drawing) { return recordFromDrawing(parseLevelDrawings(drawing).at(0)); }

TEST(LevelBuild, PrintShowsEachLevelUnderItsHeadingAndNamesTheUnreadableOnes) {
    TempDir dir;
    auto bytes = encodeLevelDataFile({record("XXXXX\nXMTCX\nXXXXX"), record("XXX\nXMX\nXXX"), record("TTT\nCCC\nXMX")});
    bytes.resize(bytes.size() - 3);  // the third record ends inside its cell words
    const std::string path = dir.file("two.dat");
    ASSERT_TRUE(writeFileBytes(path, bytes));

    const Output printed = levelbuild("print " + path);
    ASSERT_TRUE(WIFEXITED(printed.status));
    EXPECT_EQ(WEXITSTATUS(printed.status), 0);
    // The table entries after the third point at the end of the file: unreadable as well.
    std::string expected = "; Level 1\nXXXXX\nXMTCX\nXXXXX\n\n; Level 2\nXXX\nXMX\nXXX\n";
    for (int level = 3; level <= 50; ++level) expected += "\n; Level " + std::to_string(level) + ": unreadable\n\n";
    EXPECT_EQ(printed.text, expected);
}

}  // namespace
