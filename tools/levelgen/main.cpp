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
//   --help prints the usage; an option it does not know, or a value out of range, is refused
//   with exit status 2. Installed as scrubbix-levelgen.
#include "solver/LevelRules.h"
#include "solver/Solver.h"
#include "tools/levelgen/RoomGenerator.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>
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

constexpr int kUsage = 2;

// On standard output when asked for with --help, else on standard error after a mistake.
int usage(const char* program, std::FILE* to = stderr) {
    std::fprintf(to,
                 "usage: %s [OPTION...]          proposes the hardest of many random rooms, solved\n"
                 "       %s --set N [OPTION...]  N rooms unsolved, the same for the same seed\n"
                 "options:\n"
                 "  --help             print this help and exit\n"
                 "  --seed N           the first room's seed (default 1)\n"
                 "  --rows R --cols C  the room's size (default 6 by 8)\n"
                 "  --pieces P         pieces of trash, as many cans (default 3)\n"
                 "  --rects K          rectangles the room is the union of (default 4)\n"
                 "  --span K           the shorter side of a rectangle at most (default 3)\n"
                 "  --pillars K        single wall squares inside (default 3)\n"
                 "  --positions N      the backward play widens up to N positions (default 400000)\n"
                 "  --tries N          rooms made (default 200)\n"
                 "  --keep N           proposals printed (default 5)\n"
                 "  --max-nodes N      positions a proposal's search may keep (default 300000)\n"
                 "  --pulls K          --set: K random pulls from the solved position instead of the deepest\n"
                 "  --feature F        a room built round one hard feature: goal-room (the cans in a room\n"
                 "                     of their own), corridors or crowded\n"
                 "  --entrances 1|2    doors into the cans' room (default 1)\n"
                 "  --outward P        percent of pulls that drag a piece far from the cans (default 0)\n"
                 "levels are printed in our drawing letters: X wall, T trash, C can, F filled can,\n"
                 "M figure, P figure on a can, B background\n",
                 program, program);
    return to == stderr ? kUsage : EXIT_SUCCESS;
}

// A whole number of at least 0 and at most `most`, nothing else.
bool wholeNumber(const char* text, long long most, long long& value) {
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    return end != text && error == std::errc() && stop == end && value >= 0 && value <= most;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc >= 1 && argv[0] != nullptr && argv[0][0] != '\0' ? argv[0] : "levelgen";
    if (const char* slash = std::strrchr(program, '/')) program = slash + 1;
    RoomShape shape;
    unsigned seed = 1;
    int tries = 200, keep = 5;
    std::uint64_t maxNodes = 300'000;
    int set = 0, pulls = 0;
    long long entrances = shape.entrances, outward = shape.outward, rows = shape.rows, columns = shape.columns;
    long long pieces = shape.pieces, rectangles = shape.rectangles, pillars = shape.pillars, span = shape.span;
    long long positions = static_cast<long long>(shape.maxPositions), seedValue = seed, triesValue = tries;
    long long keepValue = keep, nodes = static_cast<long long>(maxNodes), setValue = set, pullsValue = pulls;
    constexpr long long kBig = 1'000'000'000;
    struct Number {
        const char* flag;
        long long* value;
        long long least, most;
    };
    const Number numbers[] = {
        {.flag = "--seed", .value = &seedValue, .least = 0, .most = 4'294'967'295},
        {.flag = "--rows", .value = &rows, .least = 1, .most = 200},
        {.flag = "--cols", .value = &columns, .least = 1, .most = 200},
        {.flag = "--pieces", .value = &pieces, .least = 1, .most = 1000},
        {.flag = "--rects", .value = &rectangles, .least = 1, .most = 1000},
        {.flag = "--pillars", .value = &pillars, .least = 0, .most = 10000},
        {.flag = "--span", .value = &span, .least = 1, .most = 200},
        {.flag = "--positions", .value = &positions, .least = 1, .most = kBig},
        {.flag = "--tries", .value = &triesValue, .least = 0, .most = kBig},
        {.flag = "--keep", .value = &keepValue, .least = 0, .most = kBig},
        {.flag = "--max-nodes", .value = &nodes, .least = 1, .most = kBig * 1000},
        {.flag = "--set", .value = &setValue, .least = 0, .most = kBig},
        {.flag = "--pulls", .value = &pullsValue, .least = 0, .most = kBig},
        {.flag = "--entrances", .value = &entrances, .least = 1, .most = 2},
        {.flag = "--outward", .value = &outward, .least = 0, .most = 100},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") return usage(program, stdout);
        if (flag == "--feature") {
            const std::string name = i + 1 < argc ? argv[++i] : "";
            if (name == "goal-room") shape.feature = RoomFeature::goalRoom;
            else if (name == "corridors") shape.feature = RoomFeature::corridors;
            else if (name == "crowded") shape.feature = RoomFeature::crowded;
            else {
                std::fprintf(stderr, "%s: --feature takes goal-room, corridors or crowded, not '%s'\n", program, name.c_str());
                return usage(program);
            }
            continue;
        }
        const auto number = std::find_if(std::begin(numbers), std::end(numbers), [&](const Number& n) { return flag == n.flag; });
        if (number == std::end(numbers)) {
            std::fprintf(stderr, "%s: unknown option '%s'\n", program, flag.c_str());
            return usage(program);
        }
        long long value = 0;
        if (i + 1 >= argc || !wholeNumber(argv[i + 1], number->most, value) || value < number->least) {
            std::fprintf(stderr, "%s: %s takes a whole number from %lld to %lld, not '%s'\n", program, flag.c_str(),
                         number->least, number->most, i + 1 < argc ? argv[i + 1] : "");
            return usage(program);
        }
        *number->value = value;
        ++i;
    }
    seed = static_cast<unsigned>(seedValue);
    shape.rows = static_cast<int>(rows);
    shape.columns = static_cast<int>(columns);
    shape.pieces = static_cast<int>(pieces);
    shape.rectangles = static_cast<int>(rectangles);
    shape.pillars = static_cast<int>(pillars);
    shape.span = static_cast<int>(span);
    shape.maxPositions = static_cast<std::size_t>(positions);
    shape.entrances = static_cast<int>(entrances);
    shape.outward = static_cast<int>(outward);
    tries = static_cast<int>(triesValue);
    keep = static_cast<int>(keepValue);
    maxNodes = static_cast<std::uint64_t>(nodes);
    set = static_cast<int>(setValue);
    pulls = static_cast<int>(pullsValue);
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
