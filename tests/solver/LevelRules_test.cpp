#include "solver/LevelRules.h"

#include <gtest/gtest.h>

namespace {

LevelDrawing level(const char* text) { return parseLevelDrawings(text).at(0); }

TEST(LevelRules, AWellFormedLevelHasNoProblems) {
    EXPECT_EQ(levelProblems(level("BXXXXB\n"
                                  "XXM XX\n"
                                  "XTFC X\n"
                                  "XXXXXX")),
              std::vector<std::string>{});
}

TEST(LevelRules, EachFaultIsNamed) {
    struct Case {
        const char* drawing;
        const char* problem;
    };
    const Case cases[] = {
        {"XXXXX\nXM TX\nXXXXX", "1 trash but 0 cans"},
        {"XXXXXX\nXMMTCX\nXXXXXX", "2 figure squares"},
        {"XXXXX\nXM  X\nXXXXX", "no trash"},
        {"XXXXX\nXMTC \nXXXXX", "the figure's area is not closed by walls"},
        {"XXXXX\nXMTCB\nXXXXX", "the figure's area is not closed by walls"},
        {"  XXXXX\n  XMTCX\n  XXXXX", "a square outside the walls is not background"},
        {"XXXXXXX\nXMTCXBX\nXXXXXXX", "background inside the walls"},
        {"XXXXXXX\nXMTCX X\nXXXXXXX", "floor inside the walls that the figure never reaches"},
        {"XXXXXXXXXXXXXXXXXXXXX\nXMTC                X\nXXXXXXXXXXXXXXXXXXXXX", "size 21x3 outside 3x3 .. 20x16"},
        {"XXXXX\nXMTCX\nXXXXZ", "unknown letter 'Z'"},
    };
    for (const Case& c : cases) {
        const auto problems = levelProblems(level(c.drawing));
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.drawing << "\nexpected: " << c.problem;
    }
}

TEST(LevelRules, DrawingsMatchUpToTurningAndMirroring) {
    const char* base = "XXXXX\nXM TX\nX CXX\nXXXXB";
    const char* other = "XXXXX\nXM CX\nX TXX\nXXXXB";
    const char* mirrored = "XXXXX\nXT MX\nXXC X\nBXXXX";
    const char* upsideDown = "XXXXB\nX CXX\nXM TX\nXXXXX";
    const char* quarter = "XXXX\nXM X\nX CX\nXTXX\nXXXB";  // transposed
    EXPECT_EQ(canonicalDrawing(level(base)), canonicalDrawing(level(mirrored)));
    EXPECT_EQ(canonicalDrawing(level(base)), canonicalDrawing(level(upsideDown)));
    EXPECT_EQ(canonicalDrawing(level(base)), canonicalDrawing(level(quarter)));
    EXPECT_NE(canonicalDrawing(level(base)), canonicalDrawing(level(other)));
    // Floor is floor whether drawn as a blank or a dot.
    EXPECT_EQ(canonicalDrawing(level("XXXXX\nXM.TX\nX CXX\nXXXXB")), canonicalDrawing(level(base)));
}

}  // namespace
