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
// key may have more than one line: of its solutions the fewest moves are the level's best by moves,
// the fewest pushes (then moves) its best by pushes. A rewrite keeps the lines sorted by key,
// built-in levels after levels from files, the best by moves first and the best by pushes after it
// where that is another solution.
//
// Every keep re-reads the file and writes it anew, as the record file does, so an interrupted
// write leaves the old file whole and two runs of the game keep each other's solutions.
class SolutionFile {
public:
    static constexpr const char* kFileName = "level-solutions";
    // Every keep holds this lock file beside the solutions, as the record file's stores do theirs.
    static constexpr const char* kLockName = "level-solutions.lock";
    // A larger file is not read, and so never overwritten.
    static constexpr std::uintmax_t kMaxBytes = 16u * 1024u * 1024u;

    using Solutions = std::map<SolutionKey, std::string>;

    // Where the file lives; empty keeps the solutions in memory only.
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    const std::filesystem::path& path() const { return path_; }

    // The kept solution of the level with the fewest moves, or nothing.
    std::optional<std::string> find(SolutionKey key);
    // The kept solution of the level with the fewest pushes, or nothing.
    std::optional<std::string> findByPushes(SolutionKey key);
    // Keeps `moves` as the level's best by moves unless one of fewer moves is kept, and as its best
    // by pushes unless one of fewer pushes (or as many in fewer moves) is kept. False, with the
    // reason in `error`, for moves that are no notation, or when the file could not be read or
    // written; the solution is then kept in memory.
    bool keep(SolutionKey key, std::string_view moves, std::string* error = nullptr);

    // How long a keep waits for another run's keep to end before it gives up.
    std::chrono::milliseconds lockWait{3000};
    // Writes stop after this many bytes, as if the program had died there; lowered by tests.
    std::size_t interruptAfterBytes = std::numeric_limits<std::size_t>::max();

private:
    bool reload(std::string* error);

    std::filesystem::path path_;
    Solutions solutions_;
    Solutions byPushes_;
};

// The file's lines merged into `into`, the shorter solution where a key is there already.
void parseSolutions(std::string_view text, SolutionFile::Solutions& into);
// The same, and into `byPushes` the solution of fewer pushes (then fewer moves).
void parseSolutions(std::string_view text, SolutionFile::Solutions& into, SolutionFile::Solutions& byPushes);
// The whole file, heading included.
std::string formatSolutions(const SolutionFile::Solutions& solutions);
// The same with each key's best by pushes on a line of its own after its best by moves, where the
// two differ.
std::string formatSolutions(const SolutionFile::Solutions& solutions, const SolutionFile::Solutions& byPushes);
// The pushes of a solution as the file writes it: its capital letters.
std::size_t pushesOf(std::string_view moves);
