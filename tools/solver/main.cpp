// solver: the shortest solution of a level in moves (every step and every push is one move).
// Installed as scrubbix-solver; its messages name it as it was called.
//   solver [OPTION...] [--sbx|--plain|--drawing] FILE   a text level: .SBX, a collection in the
//                                                       genre's # $ . * @ + format or its XML
//                                                       format, or one of our drawings
//   solver [OPTION...] --dat FILE.dat N                 level N (1..50) of a level data file
//   solver --table SOURCE... -o TABLE                   solves every level of the drawings
// Options: --any, --improve, --progress, --level N, --threads N, --max-nodes N, --max-seconds S, --max-memory MB
// (see usage()); an option it does not know is named and refused.
// --help prints the usage on standard output and exits with 0.
// Exit code: 0 solved, 1 unsolvable, 2 bad arguments or unreadable level, 3 gave up at a limit,
// 4 the result could not be written.
#include "formats/LevelDataWriter.h"
#include "solver/Improve.h"
#include "solver/LevelInput.h"
#include "solver/LevelTable.h"
#include "solver/SolverRun.h"
#include "tools/solver/HeapBudget.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <libgen.h>
#include <sched.h>
#include <unistd.h>

namespace {

constexpr int kSolved = 0, kUnsolvable = 1, kBadInput = 2, kGaveUp = 3, kNotWritten = 4;

// The name it was called by: "solver" in the build, "scrubbix-solver" where it is installed.
std::string program = "solver";

// The result goes to standard output; a write that fails there must not pass for a result given.
bool outputFailed = false;
int outputError = 0;

void say(const std::string& text) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) == EOF) {
        outputFailed = true;
        if (outputError == 0) outputError = errno != 0 ? errno : EIO;
    }
}

// What the run ends with: its own status once everything reached standard output, else kNotWritten.
int finish(int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        outputFailed = true;
        if (outputError == 0) outputError = errno != 0 ? errno : EIO;
    }
    if (!outputFailed) return status;
    std::fprintf(stderr, "%s: cannot write the result to standard output: %s\n", program.c_str(), std::strerror(outputError));
    return kNotWritten;
}

// The usage text: on standard output when asked for with --help, else on standard error after a
// mistake, with the exit status of bad arguments.
int usage(std::FILE* to = stderr) {
    const char* name = program.c_str();
    std::fprintf(to,
               "usage: %s [OPTION...] [--sbx|--plain|--drawing] FILE\n"
               "       %s [OPTION...] --dat FILE.dat N\n"
               "       %s --table SOURCE... -o TABLE\n"
               "FILE: a text level (.SBX), a collection (# $ . * @ + or XML), or a drawing\n"
               "options:\n"
               "  --help           print this help and exit\n"
               "  --any            find some solution fast, not necessarily the shortest\n"
               "  --improve        with --any: shorten the solution found by searching windows of it again\n"
               "  --progress       report positions, bound and memory on standard error once a second,\n"
               "                   and how far --improve has got\n"
               "  --level N        level N of a collection (default 1)\n"
               "  --threads N      --any: run N searches in different orders at once, one a core\n"
               "                   (default: the cores this program may use, at most 4)\n"
               "  --max-nodes N    give up after keeping N positions (default 100000000)\n"
               "  --max-seconds S  give up after S seconds (default 600)\n"
               "  --max-memory MB  give up before the search holds more than MB megabytes (default 2048)\n"
               "exit status: 0 solved, 1 unsolvable, 2 bad arguments or unreadable level,\n"
               "             3 gave up at a limit, undecided, 4 the result could not be written\n",
               name, name, name);
    return to == stderr ? kBadInput : EXIT_SUCCESS;
}

struct Options {
    bool any = false;
    bool progress = false;
    bool improve = false;
    std::size_t level = 1;
    std::size_t threads = 0;  // 0: as many as defaultThreads()
    SolveLimits limits;
};

// The cores this process may run on (taskset narrows them), at most 4: the searches beyond that
// add little.
int defaultThreads() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int n = ::sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return std::clamp(n, 1, 4);
}

const char* limitName(SolveLimit limit) {
    switch (limit) {
        case SolveLimit::nodes: return "position limit (--max-nodes)";
        case SolveLimit::seconds: return "time limit (--max-seconds)";
        case SolveLimit::memory: return "memory limit (--max-memory)";
        case SolveLimit::stopped: return "stop";
        case SolveLimit::none: break;
    }
    return "limit";
}

void showProgress(const SolveProgress& p, bool any) {
    std::fprintf(stderr, "progress: %.1f s, %llu positions, %llu expanded, %s %llu, %.1f MB\n", p.seconds,
                 static_cast<unsigned long long>(p.positions), static_cast<unsigned long long>(p.expanded),
                 any ? "fewest pushes to go" : "no solution below moves", static_cast<unsigned long long>(p.bound),
                 static_cast<double>(p.bytes) / (1 << 20));
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int report(const Puzzle& puzzle, const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    SearchRequest request{.mode = options.any ? SearchMode::any : SearchMode::optimal,
                          .maxNodes = options.limits.maxNodes,
                          .maxSeconds = options.limits.maxSeconds,
                          .maxMemoryBytes = options.limits.maxMemoryBytes,
                          .threads = options.threads == 0 ? defaultThreads() : static_cast<int>(options.threads)};
    if (options.progress) request.report = [any = options.any](const SolveProgress& p) { showProgress(p, any); };
    SolveResult r = runSearch(puzzle, request);
    const double seconds = secondsSince(start);
    std::fprintf(stderr, "search: expanded %llu positions in %.2f s, kept %llu of %llu bytes each, held %.1f MB\n",
                 static_cast<unsigned long long>(r.expanded), seconds, static_cast<unsigned long long>(r.stored),
                 static_cast<unsigned long long>(r.bytesPerPosition), static_cast<double>(r.peakBytes) / (1 << 20));
    if (options.improve && r.status == SolveStatus::solved && !r.optimal) {
        const auto improveStart = std::chrono::steady_clock::now();
        const std::size_t before = r.solution.size();
        ImproveLimits limits;
        // --max-seconds bounds the whole run: the improvement has what the search left.
        limits.maxSeconds = std::min(limits.maxSeconds, std::max(0.0, options.limits.maxSeconds - seconds));
        if (options.progress) {
            limits.report = [](const ImproveProgress& p) {
                std::fprintf(stderr, "progress: improving, %.1f s, %zu windows searched again, %zu moves\n", p.seconds,
                             p.windows, p.moves);
            };
        }
        if (const auto shorter = improveSolution(puzzle, r.solution, limits)) r.solution = *shorter;
        r.moves = static_cast<int>(r.solution.size());
        r.pushes = static_cast<int>(std::count_if(r.solution.begin(), r.solution.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }));
        std::fprintf(stderr, "improvement: from %zu to %d moves in %.2f s\n", before, r.moves, secondsSince(improveStart));
    }
    switch (r.status) {
        case SolveStatus::solved:
            say(r.solution + "\nmoves " + std::to_string(r.moves) + " pushes " + std::to_string(r.pushes) +
                (r.optimal ? "\n" : " (a solution, not necessarily the shortest)\n"));
            return kSolved;
        case SolveStatus::unsolvable: say("unsolvable\n"); return kUnsolvable;
        case SolveStatus::limitReached:
            std::fprintf(stderr, "%s: gave up at the %s after %llu positions and %.2f s\n", program.c_str(), limitName(r.limit),
                         static_cast<unsigned long long>(r.stored), seconds);
            say("search limit reached, undecided\n");
            return kGaveUp;
    }
    return kGaveUp;
}

int fromText(const char* path, TextFormat format, const Options& options) {
    std::string error;
    std::optional<Puzzle> puzzle;
    try {
        // Reading is held to the search's memory limit too: a file within the size limit may
        // still cost many times its size.
        const HeapBudget budget(static_cast<std::size_t>(options.limits.maxMemoryBytes));
        const auto text = readTextLevelFile(path, &error);
        if (text) puzzle = parsePuzzleText(*text, format, &error, options.level);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: %s: gave up at the %s while reading the level\n", program.c_str(), path,
                     limitName(SolveLimit::memory));
        say("search limit reached, undecided\n");
        return kGaveUp;
    }
    if (!puzzle) {
        std::fprintf(stderr, "%s: %s: %s\n", program.c_str(), path, error.c_str());
        return kBadInput;
    }
    return report(*puzzle, options);
}

int fromDat(const char* path, const char* number, const Options& options) {
    char* end = nullptr;
    const long n = std::strtol(number, &end, 10);
    std::string error = "no level " + std::string(number);
    const auto puzzle = *end == '\0' && n >= 1 && n <= static_cast<long>(kLevelTableSize)
                            ? puzzleFromLevelDataFile(path, static_cast<int>(n), &error)
                            : std::nullopt;
    if (!puzzle) {
        if (error.find("it holds text") != std::string::npos) error += "; a text level or collection is given without --dat";
        std::fprintf(stderr, "%s: level %s of %s: %s\n", program.c_str(), number, path, error.c_str());
        return kBadInput;
    }
    return report(*puzzle, options);
}

// Only a whole decimal number of digits that fits; false for anything else (signs, points,
// exponents, "inf").
bool parseWholeNumber(const char* text, std::size_t& value) {
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    return end != text && error == std::errc() && stop == end && text[0] >= '0' && text[0] <= '9';
}

// A whole number or a decimal of at least 0; false for anything else.
bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && errno == 0 && value >= 0;
}

int table(int argc, char** argv) {
    std::vector<std::string> sources;
    std::string output;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) output = argv[++i];
        else sources.emplace_back(argv[i]);
    }
    if (sources.empty() || output.empty()) return usage();
    // Before the long work: a table that cannot be written would be solved for nothing.
    const std::filesystem::path folder = std::filesystem::path(output).parent_path();
    const std::filesystem::path where = folder.empty() ? "." : folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(where, ec) || ::access(where.c_str(), W_OK | X_OK) != 0) {
        std::fprintf(stderr, "%s: cannot write %s: %s is not a folder that can be written\n", program.c_str(), output.c_str(),
                     where.c_str());
        return kBadInput;
    }
    std::vector<LevelDrawing> levels;
    for (const std::string& source : sources) {
        const auto bytes = readFileBytes(source);
        if (!bytes) {
            std::fprintf(stderr, "%s: cannot read %s\n", program.c_str(), source.c_str());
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
        std::fprintf(stderr, "%s: cannot write %s\n", program.c_str(), output.c_str());
        return kBadInput;
    }
    return kSolved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 1 && argv[0] != nullptr && argv[0][0] != '\0') {
        std::string called = argv[0];
        program = ::basename(called.data());
    }
    if (argc >= 2 && std::strcmp(argv[1], "--table") == 0) return table(argc, argv);
    Options options;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        double value = 0;
        const bool limit = flag == "--max-nodes" || flag == "--max-seconds" || flag == "--max-memory";
        // A negative number is no option: a level number that --dat refuses with its own reason.
        const bool option = flag.size() > 1 && flag[0] == '-' && !(flag[1] >= '0' && flag[1] <= '9');
        if (flag == "--help" || flag == "-h") {
            return finish(usage(stdout));
        } else if (flag == "--any") {
            options.any = true;
        } else if (flag == "--level") {
            if (i + 1 >= argc || !parseWholeNumber(argv[i + 1], options.level)) {
                std::fprintf(stderr, "%s: --level takes a whole number, not '%s'\n", program.c_str(), i + 1 < argc ? argv[i + 1] : "");
                return usage();
            }
            ++i;
        } else if (flag == "--threads") {
            if (i + 1 >= argc || !parseWholeNumber(argv[i + 1], options.threads) || options.threads == 0 ||
                options.threads > 64) {
                std::fprintf(stderr, "%s: --threads takes a whole number from 1 to 64, not '%s'\n", program.c_str(),
                             i + 1 < argc ? argv[i + 1] : "");
                return usage();
            }
            ++i;
        } else if (flag == "--improve") {
            options.improve = true;
        } else if (flag == "--progress") {
            options.progress = true;
        } else if (limit) {
            if (i + 1 >= argc || !parseNumber(argv[i + 1], value)) {
                std::fprintf(stderr, "%s: %s takes a number of at least 0\n", program.c_str(), flag.c_str());
                return usage();
            }
            ++i;
            if (flag == "--max-nodes") options.limits.maxNodes = value >= 1e18 ? std::uint64_t{1} << 60 : static_cast<std::uint64_t>(value);
            else if (flag == "--max-seconds") options.limits.maxSeconds = value;
            else options.limits.maxMemoryBytes = value >= 1e12 ? std::uint64_t{1} << 60 : static_cast<std::uint64_t>(value * (1 << 20));
        } else if (option && flag != "--dat" && flag != "--sbx" && flag != "--plain" && flag != "--drawing") {
            std::fprintf(stderr, "%s: unknown option '%s'\n", program.c_str(), flag.c_str());
            return usage();
        } else {
            rest.push_back(flag);
        }
    }
    if (options.improve && !options.any) {
        std::fprintf(stderr, "%s: --improve shortens what --any finds; without --any the solution is the shortest already\n",
                     program.c_str());
        return usage();
    }
    // Standard output closed: the result could go nowhere, or into a file opened later.
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        std::fprintf(stderr, "%s: cannot write the result: standard output is closed\n", program.c_str());
        return kNotWritten;
    }
    if (rest.size() == 3 && rest[0] == "--dat") return finish(fromDat(rest[1].c_str(), rest[2].c_str(), options));
    if (rest.size() == 1 && rest[0][0] != '-') return finish(fromText(rest[0].c_str(), TextFormat::detect, options));
    if (rest.size() == 2) {
        if (rest[0] == "--sbx") return finish(fromText(rest[1].c_str(), TextFormat::sbx, options));
        if (rest[0] == "--plain") return finish(fromText(rest[1].c_str(), TextFormat::plain, options));
        if (rest[0] == "--drawing") return finish(fromText(rest[1].c_str(), TextFormat::drawing, options));
    }
    return usage();
}
