// The solver's text inputs: a text level file in any of the three forms it reads, and the
// drawings it measures for the level table. Input: format byte, then the text itself.
#include "tests/fuzz/SolverChecks.h"
#include "tools/levelfile/LevelDrawing.h"
#include "tools/solver/LevelRules.h"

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

// The same levels, but for carriage returns ending a row: read back, the last one is a line end.
bool sameDrawings(const std::vector<LevelDrawing>& a, const std::vector<LevelDrawing>& b) {
    auto row = [](std::string r) {
        while (!r.empty() && r.back() == '\r') r.pop_back();
        return r;
    };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].title != b[i].title || a[i].rows.size() != b[i].rows.size()) return false;
        for (std::size_t r = 0; r < a[i].rows.size(); ++r) {
            if (row(a[i].rows[r]) != row(b[i].rows[r])) return false;
        }
    }
    return true;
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
    FUZZ_CHECK(sameDrawings(parseLevelDrawings(formatLevelDrawings(levels)), levels));
    return 0;
}
