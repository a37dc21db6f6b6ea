// levelgen: proposes levels for us to choose from and tune by hand. Makes random rooms, plays
// each backwards from the solved position, solves the result and prints the longest ones.
//   levelgen [--seed N] [--rows R] [--cols C] [--pieces P] [--rects K] [--span K] [--pillars K]
//            [--positions N] [--tries N] [--keep N] [--max-nodes N]
//   levelgen --set N [--pulls K] [shape flags as above]
//            prints N levels unsolved, the same for the same seed: one per room, the deepest of its
//            backward play, or K random pulls from the solved position
//   --feature goal-room|corridors|crowded   rooms built round one hard feature instead of
//            random rectangles; with --entrances 1|2 (goal room) and --outward P, the percent of
//            pulls that drag a piece far from the cans (use with --pulls)
#include "solver/LevelRules.h"
#include "solver/Solver.h"
#include "game/RoomGenerator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Candidate {
    LevelDrawing level;
    SolveResult result;
    unsigned seed;
};

}  // namespace

int main(int argc, char** argv) {
    RoomShape shape;
    unsigned seed = 1;
    int tries = 200, keep = 5;
    std::uint64_t maxNodes = 300'000;
    int set = 0, pulls = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--feature") {
            const std::string name = argv[i + 1];
            if (name == "goal-room") shape.feature = RoomFeature::goalRoom;
            else if (name == "corridors") shape.feature = RoomFeature::corridors;
            else if (name == "crowded") shape.feature = RoomFeature::crowded;
            else {
                std::fprintf(stderr, "levelgen: --feature takes goal-room, corridors or crowded, not %s\n", name.c_str());
                return 2;
            }
            continue;
        }
        const long value = std::atol(argv[i + 1]);
        const int v = static_cast<int>(value);
        if (flag == "--seed") seed = static_cast<unsigned>(value);
        else if (flag == "--rows") shape.rows = v;
        else if (flag == "--cols") shape.columns = v;
        else if (flag == "--pieces") shape.pieces = v;
        else if (flag == "--rects") shape.rectangles = v;
        else if (flag == "--pillars") shape.pillars = v;
        else if (flag == "--span") shape.span = v;
        else if (flag == "--positions") shape.maxPositions = static_cast<std::size_t>(value);
        else if (flag == "--tries") tries = v;
        else if (flag == "--keep") keep = v;
        else if (flag == "--max-nodes") maxNodes = static_cast<std::uint64_t>(value);
        else if (flag == "--set") set = v;
        else if (flag == "--pulls") pulls = v;
        else if (flag == "--entrances") shape.entrances = std::clamp(v, 1, 2);
        else if (flag == "--outward") shape.outward = std::clamp(v, 0, 100);
        else {
            std::fprintf(stderr, "levelgen: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    if (set > 0) {
        std::fputs(formatLevelDrawings(levelSet(shape, seed, set, pulls)).c_str(), stdout);
        return 0;
    }
    std::vector<Candidate> found;
    std::set<std::string> seen;
    for (int t = 0; t < tries; ++t) {
        const unsigned s = seed + static_cast<unsigned>(t);
        std::mt19937 random(s);
        const auto room = makeRoom(shape, random);
        if (!room) continue;
        // Only the best start of each room, so no two proposals share a room.
        std::optional<Candidate> best;
        for (const LevelDrawing& level : deepestLevels(*room, shape, random)) {
            if (!levelProblems(level).empty()) continue;
            if (!seen.insert(canonicalDrawing(level)).second) continue;
            const auto puzzle = puzzleFromDrawingRows(level.rows);
            if (!puzzle) continue;
            const SolveResult r = solve(*puzzle, SolveLimits{.maxNodes = maxNodes});
            if (r.status != SolveStatus::solved) continue;
            if (!best || r.moves > best->result.moves) best = Candidate{level, r, s};
        }
        if (best) found.push_back(*best);
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.result.moves > b.result.moves;
    });
    for (int k = 0; k < keep && k < static_cast<int>(found.size()); ++k) {
        const Candidate& c = found[static_cast<std::size_t>(k)];
        std::printf("; seed %u: %d moves, %d pushes, %llu expanded\n", c.seed, c.result.moves, c.result.pushes,
                    static_cast<unsigned long long>(c.result.expanded));
        for (const std::string& row : c.level.rows) std::printf("%s\n", row.c_str());
        std::printf("\n");
    }
    return 0;
}
