// solver: the shortest solution of a level in moves (every step and every push is one move).
//   solver [--sbx|--plain|--drawing] FILE   a text level: .SBX, the genre's # $ . * @ + format,
//                                            or one of our drawings; detected when not named
//   solver --dat FILE.dat N                  level N (1..50) of a level data file
//   solver --table SOURCE... -o TABLE        solves every level of the drawings, writes the table
// Exit code: 0 solved, 1 unsolvable, 2 bad arguments or unreadable level, 3 search gave up.
#include "tools/levelfile/LevelDataWriter.h"
#include "tools/solver/LevelTable.h"
#include "tools/solver/Solver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSolved = 0, kUnsolvable = 1, kBadInput = 2, kGaveUp = 3;

int usage() {
    std::fputs("usage: solver [--sbx|--plain|--drawing] FILE\n"
               "       solver --dat FILE.dat N\n"
               "       solver --table SOURCE... -o TABLE\n",
               stderr);
    return kBadInput;
}

int report(const Puzzle& puzzle) {
    const auto start = std::chrono::steady_clock::now();
    const SolveResult r = solve(puzzle);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "expanded %llu positions in %.2f s\n", static_cast<unsigned long long>(r.expanded), seconds);
    switch (r.status) {
        case SolveStatus::solved:
            std::printf("%s\nmoves %d pushes %d\n", r.solution.c_str(), r.moves, r.pushes);
            return kSolved;
        case SolveStatus::unsolvable: std::puts("unsolvable"); return kUnsolvable;
        case SolveStatus::limitReached: std::puts("search limit reached, undecided"); return kGaveUp;
    }
    return kGaveUp;
}

int fromText(const char* path, TextFormat format) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        std::fprintf(stderr, "solver: cannot read %s\n", path);
        return kBadInput;
    }
    std::string error;
    const auto puzzle = parsePuzzleText({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, format, &error);
    if (!puzzle) {
        std::fprintf(stderr, "solver: %s: %s\n", path, error.c_str());
        return kBadInput;
    }
    return report(*puzzle);
}

int fromDat(const char* path, const char* number) {
    const auto bytes = readFileBytes(path);
    const int n = std::atoi(number);
    if (!bytes || n < 1 || n > static_cast<int>(kLevelTableSize)) {
        std::fprintf(stderr, "solver: cannot read level %s of %s\n", number, path);
        return kBadInput;
    }
    const auto levels = decodeLevelDataFile(*bytes);
    const auto& record = levels[static_cast<std::size_t>(n - 1)];
    std::string error = "level record unreadable";
    const auto puzzle = record ? puzzleFromWords(static_cast<int>(record->rows & 0xFFFF),
                                                 static_cast<int>(record->columns & 0xFFFF), record->words, &error)
                               : std::nullopt;
    if (!puzzle) {
        std::fprintf(stderr, "solver: level %d of %s: %s\n", n, path, error.c_str());
        return kBadInput;
    }
    return report(*puzzle);
}

int table(int argc, char** argv) {
    std::vector<std::string> sources;
    std::string output;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) output = argv[++i];
        else sources.emplace_back(argv[i]);
    }
    if (sources.empty() || output.empty()) return usage();
    std::vector<LevelDrawing> levels;
    for (const std::string& source : sources) {
        const auto bytes = readFileBytes(source);
        if (!bytes) {
            std::fprintf(stderr, "solver: cannot read %s\n", source.c_str());
            return kBadInput;
        }
        for (LevelDrawing& d : parseLevelDrawings({reinterpret_cast<const char*>(bytes->data()), bytes->size()})) {
            levels.push_back(std::move(d));
        }
    }
    std::vector<LevelTableRow> rows;
    int status = kSolved;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto row = measureLevel(levels[i], static_cast<int>(i + 1));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!row) {
            std::fprintf(stderr, "level %zu (%s): no solution found\n", i + 1, levels[i].title.c_str());
            status = kUnsolvable;
            continue;
        }
        std::fprintf(stderr, "level %2d %-24s %2d pieces %4d moves %3d pushes %10llu expanded %7.2f s\n", row->level,
                     row->title.c_str(), row->pieces, row->moves, row->pushes,
                     static_cast<unsigned long long>(row->expanded), seconds);
        rows.push_back(*row);
    }
    if (status != kSolved) return status;
    const std::string text = formatLevelTable(rows);
    if (!writeFileBytes(output, std::vector<std::uint8_t>(text.begin(), text.end()))) {
        std::fprintf(stderr, "solver: cannot write %s\n", output.c_str());
        return kBadInput;
    }
    return kSolved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--table") == 0) return table(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--dat") == 0) return fromDat(argv[2], argv[3]);
    if (argc == 2 && argv[1][0] != '-') return fromText(argv[1], TextFormat::detect);
    if (argc == 3) {
        const std::string flag = argv[1];
        if (flag == "--sbx") return fromText(argv[2], TextFormat::sbx);
        if (flag == "--plain") return fromText(argv[2], TextFormat::plain);
        if (flag == "--drawing") return fromText(argv[2], TextFormat::drawing);
    }
    return usage();
}
