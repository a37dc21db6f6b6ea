#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Which level a kept solution belongs to: always its content as loaded, so that a level changed
// since never replays a solution of the old one; a built-in level by its number as well, as its
// score is kept.
struct SolutionKey {
    std::uint16_t builtInLevel = 0;  // 1..50 for a built-in level, 0 for a level from a file
    std::uint64_t content = 0;       // the level's content key

    auto operator<=>(const SolutionKey&) const = default;
};

// The per-user solutions of the best completions, one per level.
//
// FORMAT of the solution file, plain ASCII, one line per level:
//     KEY MOVES
// KEY is the content key as 16 lower-case hex digits, for a built-in level after its number
// (1..50) and a '/'; MOVES the solution in the common notation, `u d l r` a step and `U D L R` a
// push, at least one move. Lines starting with '#' and lines that do not parse are ignored. A
// key may have more than one line: of its solutions the fewest moves are the level's best by
// moves, the fewest pushes (then moves) its best by pushes, which a rewrite puts on a line of its
// own after the best by moves where the two differ. A rewrite lists the solutions from the one kept longest ago to the one kept last (any order
// reads), and when the file would grow past kMaxBytes those kept longest ago give way, so that
// the file never grows past what a reader takes.
//
// Every keep re-reads the file and writes it anew, as the record file does, so an interrupted
// write leaves the old file whole and two runs of the game keep each other's solutions. Fresh
// files that an interrupted keep left behind go at a later keep.
class SolutionFile {
public:
    static constexpr const char* kFileName = "level-solutions";
    // Every keep holds this lock file beside the solutions, as the record file's stores do theirs.
    static constexpr const char* kLockName = "level-solutions.lock";
    // A larger file is not read, and so never overwritten.
    static constexpr std::uintmax_t kMaxBytes = 16u * 1024u * 1024u;
    // A fresh file left this long is an interrupted keep's, not one being written.
    static constexpr std::chrono::seconds kStaleAfter{60};

    using Solutions = std::map<SolutionKey, std::string>;

    // Where the file lives; empty keeps the solutions in memory only.
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    const std::filesystem::path& path() const { return path_; }

    // The kept solution of the level with the fewest moves, or nothing.
    std::optional<std::string> find(SolutionKey key);
    // The kept solution of the level with the fewest pushes, or nothing.
    std::optional<std::string> findByPushes(SolutionKey key);
    // Every kept solution, the file read once: for lists of many levels.
    Solutions all();
    // Keeps `moves` as the level's best by moves unless one of fewer moves is kept, and as its best
    // by pushes unless one of fewer pushes (or as many in fewer moves) is kept. False, with the
    // reason in `error`, for moves that are no notation, or when the file could not be read or
    // written; the solution is then kept in memory and written with the next keep or by
    // writePending.
    bool keep(SolutionKey key, std::string_view moves, std::string* error = nullptr);
    // Solutions that a keep could not write wait in memory.
    bool hasPending() const { return pending_; }
    // Writes those waiting, as a keep does (at the end of a run). True when none waits now.
    bool writePending(std::string* error = nullptr);

    // How long a keep waits for another run's keep to end before it gives up.
    std::chrono::milliseconds lockWait{3000};
    // Writes stop after this many bytes, as if the program had died there; lowered by tests.
    std::size_t interruptAfterBytes = std::numeric_limits<std::size_t>::max();

private:
    struct Kept {
        std::string moves;
        std::string byPushes;  // the solution of the fewest pushes, where it is not `moves`
        std::uint64_t kept = 0;  // larger: kept more lately
    };

    // Merges the file's solutions into memory. False when a file is there but cannot be read.
    bool reload(std::string* error);
    // The read-merge-write of a keep, under the lock; `add` changes memory once the file is read.
    template <class Add>
    bool update(Add add, std::string* error);
    bool write(std::string* error);
    void remember(SolutionKey key, const std::string& letters);
    // `moves` merged into `kept`: the fewest moves, and apart from them the fewest pushes.
    static void merge(Kept& kept, std::string_view moves);

    std::filesystem::path path_;
    std::map<SolutionKey, Kept> solutions_;
    std::uint64_t clock_ = 0;  // the latest `kept`
    bool pending_ = false;
};

// The file's lines merged into `into`, the shorter solution where a key is there already.
void parseSolutions(std::string_view text, SolutionFile::Solutions& into);
// The solutions as a file, heading included, in key order.
std::string formatSolutions(const SolutionFile::Solutions& solutions);
// The pushes of a solution as the file writes it: its capital letters.
std::size_t pushesOf(std::string_view moves);
