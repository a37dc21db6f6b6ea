// The solver's text inputs: a text level file in any of the three forms it reads, and the
// drawings it measures for the level table. Input: format byte, then the text itself.
#include "formats/LevelDrawing.h"
#include "solver/LevelRules.h"
#include "tests/fuzz/SolverChecks.h"

namespace {

constexpr TextFormat kFormats[] = {TextFormat::detect, TextFormat::sbx, TextFormat::plain, TextFormat::drawing};

// Each row padded with floor to the widest, then read right to left.
LevelDrawing mirrored(const LevelDrawing& level) {
    LevelDrawing out{.title = level.title, .rows = {}};
    for (std::string row : level.rows) {
        row.resize(level.columnCount(), ' ');
        out.rows.emplace_back(row.rbegin(), row.rend());
    }
    return out;
}

bool sameDrawings(const std::vector<LevelDrawing>& a, const std::vector<LevelDrawing>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].title != b[i].title || a[i].rows != b[i].rows) return false;
    }
    return true;
}

// Read back, a carriage return that ends a row or title is a line end: such lines are not
// written as read.
bool lineEndsInReturn(const std::vector<LevelDrawing>& levels) {
    for (const LevelDrawing& level : levels) {
        if (!level.title.empty() && level.title.back() == '\r') return true;
        for (const std::string& row : level.rows) {
            if (!row.empty() && row.back() == '\r') return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const TextFormat format = kFormats[input.byte() % std::size(kFormats)];
    const std::string_view text = asText(input.rest());

    std::string error;
    const auto puzzle = parsePuzzleText(text, format, &error);
    if (puzzle) checkSearch(*puzzle);
    else FUZZ_CHECK(!error.empty());
    // One search an input keeps the runs quick; the drawings' own puzzles are only checked.

    const std::vector<LevelDrawing> levels = parseLevelDrawings(text);
    for (const LevelDrawing& level : levels) {
        FUZZ_CHECK(!level.rows.empty());
        levelProblems(level);
        FUZZ_CHECK(canonicalDrawing(level) == canonicalDrawing(mirrored(level)));
        if (const auto p = puzzleFromDrawingRows(level.rows)) checkPuzzle(*p);
    }
    // What levelbuild writes back reads as the same levels.
    if (!lineEndsInReturn(levels)) FUZZ_CHECK(sameDrawings(parseLevelDrawings(formatLevelDrawings(levels)), levels));
    return 0;
}
