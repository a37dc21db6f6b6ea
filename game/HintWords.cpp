/*
 * Puts the hint marks into a sentence by following the walk square by square from the figure.
 * Equal steps are merged into counted runs, and the push closes the sentence.
 */
#include "game/HintWords.h"

#include "core/text/Localised.h"

#include <cstddef>

namespace {

// As MoveHistory numbers directions: up, down, right, left.
constexpr const char* kDirections[] = {
    translatable("HintWords", "up"),
    translatable("HintWords", "down"),
    translatable("HintWords", "right"),
    translatable("HintWords", "left"),
};

// The direction of one square's step, or -1 when `to` is no neighbour of `from`.
int directionOf(MarkedSquare from, MarkedSquare to) {
    const int rows = to.row - from.row, columns = to.col - from.col;
    // Rows grow downwards: from (3, 4) to (2, 4) is -1 row, so up, number 0.
    if (rows == -1 && columns == 0) return 0;
    if (rows == 1 && columns == 0) return 1;
    if (rows == 0 && columns == 1) return 2;
    if (rows == 0 && columns == -1) return 3;
    return -1;
}

// The mask keeps the index within the four names whatever number comes in: 5 reads as 1, down.
std::string direction(int number) { return localised("HintWords", kDirections[number & 3]); }

}  // namespace

std::string hintWords(const AssistMarks& marks, int figureRow, int figureColumn) {
    if (!marks.hintShown()) return {};
    std::string walk;
    MarkedSquare at{figureRow, figureColumn};
    std::size_t i = 0;
    while (i < marks.walk.size()) {
        const int d = directionOf(at, marks.walk[i]);
        // A square that does not adjoin the one before gives no words at all. This also guarantees
        // the loop below at least one step; a run of 0 would leave i where it is, and the outer
        // loop would not end.
        if (d < 0) return {};
        int run = 0;
        while (i < marks.walk.size() && directionOf(at, marks.walk[i]) == d) at = marks.walk[i++], ++run;
        if (!walk.empty()) walk += localised("HintWords", ", ");
        walk += formatted(localisedFormat("HintWords", "%d %s"), run, direction(d).c_str());
    }
    const std::string push = formatted(localisedFormat("HintWords", "push the piece at row %d, column %d %s"),
                                       marks.piece.row + 1, marks.piece.col + 1,
                                       direction(marks.pushDirection).c_str());
    if (walk.empty()) return push;
    return formatted(localisedFormat("HintWords", "walk %s, then %s"), walk.c_str(), push.c_str());
}
