#include "core/rules/MoveReplay.h"
#include "core/rules/SquareLetters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A board drawn in level letters, one row a line; the figure's square comes back beside it.
struct Drawn {
    Board board;
    int row = 0;
    int col = 0;
};

Drawn draw(const std::vector<std::string>& rows) {
    Drawn d;
    std::size_t width = 0;
    for (const std::string& r : rows) width = std::max(width, r.size());
    d.board.lastRow = static_cast<std::uint16_t>(rows.size() - 1);
    d.board.lastCol = static_cast<std::uint16_t>(width - 1);
    d.board.cells = allocateCells(rows.size() * width);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            cellAt(d.board, static_cast<int>(r), static_cast<int>(c)) = cellFromLetter(rows[r][c]);
            if (rows[r][c] == LETTER_PLAYER) d.row = static_cast<int>(r), d.col = static_cast<int>(c);
        }
    }
    return d;
}

TEST(MoveNotation, HistoryToNotationAndBackKeepsEveryMove) {
    MoveHistory history;
    history.clear();
    const std::string all = "udrlUDRL";
    const auto moves = parseNotation(all);
    ASSERT_TRUE(moves);
    for (const NotedMove m : *moves) history.record({.direction = m.direction, .push = m.push});
    EXPECT_EQ(notationOf(history), all);
    // Moves taken back are not part of what was played.
    history.undo();
    history.undo();
    EXPECT_EQ(notationOf(history), "udrlUD");
    history.record({.direction = 3, .push = false});
    EXPECT_EQ(notationOf(history), "udrlUDl");
    history.clear();
    EXPECT_EQ(notationOf(history), "");
}

TEST(MoveNotation, ReadsLettersAndWhitespaceOnly) {
    struct Case {
        const char* text;
        std::optional<std::string> moves;  // written back, when read
    };
    const Case cases[] = {
        {"", ""},
        {"lrUD", "lrUD"},
        {"  lr\nU\r\n\tD ", "lrUD"},
        {"lrx", std::nullopt},
        {"3l", std::nullopt},  // run lengths are not read: a count misread would play wrong moves
        {"l,r", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const auto moves = parseNotation(text);
        ASSERT_EQ(moves.has_value(), c.moves.has_value()) << text;
        if (!moves) continue;
        std::string back;
        for (const NotedMove m : *moves) back += moveLetter(m);
        EXPECT_EQ(back, *c.moves);
    }
    EXPECT_FALSE(parseNotation(std::string("l\0r", 3)));
}

TEST(MoveNotation, FitFollowsTheGameRules) {
    const Drawn d = draw({
        "XXXXXX",
        "X TM X",
        "XTT  X",
        "X  C X",
        "XXXXXX",
    });
    struct Case {
        std::uint8_t direction;
        MoveFit fit;
    };
    // From M at (1,3): up a wall, right floor, left a piece with floor behind, down floor.
    const Case cases[] = {{0, MoveFit::wall}, {2, MoveFit::step}, {3, MoveFit::push}, {1, MoveFit::step}};
    for (const Case& c : cases) EXPECT_EQ(moveFit(d.board, d.row, d.col, c.direction), c.fit) << int(c.direction);
    // Trash behind trash, and trash against the edge, do not move; the edge itself is a wall.
    EXPECT_EQ(moveFit(d.board, 2, 3, 3), MoveFit::stuckPiece);
    EXPECT_EQ(moveFit(d.board, 2, 2, 3), MoveFit::stuckPiece);  // trash against a wall
    const Drawn edge = draw({"TM"});
    EXPECT_EQ(moveFit(edge.board, 0, 1, 3), MoveFit::stuckPiece);
    EXPECT_EQ(moveFit(edge.board, 0, 1, 2), MoveFit::wall);
    // A move must be written as it would be made.
    EXPECT_TRUE(fits(d.board, d.row, d.col, {.direction = 3, .push = true}));
    EXPECT_FALSE(fits(d.board, d.row, d.col, {.direction = 3, .push = false}));
    EXPECT_FALSE(fits(d.board, d.row, d.col, {.direction = 2, .push = true}));
}

TEST(MoveNotation, ReplayFindsWhereASolutionEndsOrBreaks) {
    const Drawn d = draw({
        "XXXXXXX",
        "XM T CX",
        "XXXXXXX",
    });
    struct Case {
        const char* moves;
        std::size_t made;
        bool allFit;
        std::optional<std::size_t> completedAfter;
        bool solves;
    };
    const Case cases[] = {
        {"rRR", 3, true, 3, true},
        {"rR", 2, true, std::nullopt, false},        // not complete yet
        {"rRRl", 3, false, 3, false},                // complete before its end
        {"rrR", 1, false, std::nullopt, false},      // a push written as a step
        {"RRR", 0, false, std::nullopt, false},      // a step written as a push
        {"rRRlL", 3, false, 3, false},
        {"", 0, true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto moves = parseNotation(c.moves);
        ASSERT_TRUE(moves);
        const ReplayResult r = replayMoves(d.board, d.row, d.col, *moves);
        EXPECT_EQ(r.made, c.made) << c.moves;
        EXPECT_EQ(r.allFit, c.allFit) << c.moves;
        EXPECT_EQ(r.completedAfter, c.completedAfter) << c.moves;
        EXPECT_EQ(solves(d.board, d.row, d.col, c.moves), c.solves) << c.moves;
    }
    // The board itself is not touched.
    EXPECT_EQ(cellAt(d.board, 1, 3).trash, 1);
    EXPECT_EQ(cellAt(d.board, 1, 5).trash, 0);
    EXPECT_FALSE(solves(Board{}, 0, 0, "r"));
    EXPECT_FALSE(solves(d.board, d.row, d.col, "rRRq"));
}

}  // namespace
