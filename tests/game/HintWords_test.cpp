/*
 * Compares the sentence made from a hint's marks and the player's square with the expected words.
 * Marks and player count rows and columns from 0, the sentence from 1: a piece at {2, 3} is "row
 * 3, column 4".
 */
#include "game/HintWords.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Builds marks by hand; in the cases below direction 1 reads as down, 2 as right and 3 as left.
AssistMarks hinted(std::vector<MarkedSquare> walk, MarkedSquare piece, std::uint8_t direction) {
    AssistMarks marks;
    marks.walk = std::move(walk);
    marks.piece = piece;
    marks.pushDirection = direction;
    return marks;
}

TEST(HintWords, TheWalkInRunsThenThePushByRowAndColumn) {
    const struct {
        AssistMarks marks;
        int row, column;
        const char* says;
    } cases[] = {
        {hinted({{2, 5}, {2, 4}}, {2, 3}, 3), 2, 6,
         "walk 2 left, then push the piece at row 3, column 4 left"},
        {hinted({{1, 1}, {1, 2}, {0, 2}}, {0, 3}, 2), 2, 1,
         "walk 1 up, 1 right, 1 up, then push the piece at row 1, column 4 right"},
        // Standing at the piece already.
        {hinted({}, {4, 2}, 1), 3, 2, "push the piece at row 5, column 3 down"},
        // No hint, or a walk that does not go square by square, says nothing.
        {AssistMarks{}, 1, 1, ""},
        {hinted({{5, 5}}, {5, 6}, 2), 1, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hintWords(c.marks, c.row, c.column), c.says);
}

}  // namespace
