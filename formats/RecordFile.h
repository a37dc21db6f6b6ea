#pragma once

#include <cstddef>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include <unistd.h>

// The per-user best scores of levels that come from files (text levels and collections), keyed by
// the level's content, so that the same level under any name or in any file shares one record.
//
// FORMAT of the record file, plain text in UTF-8, one line per level:
//     KEY MOVES NAME
// KEY is the content key as 16 lower-case hex digits, MOVES the best move count in decimal (at
// least 1), NAME where the level was last completed, for the reader's eyes only, at most
// kMaxNameBytes. Lines end in LF or CR LF; lines starting with '#' and lines that do not parse are
// ignored. A rewrite lists the records from the one stored longest ago to the one stored last
// (any order reads), and when the file would grow past kMaxBytes the records stored longest ago
// give way, so that the file never grows past what a reader takes.
//
// Every store takes the lock file beside it (kLockName), re-reads the file and writes all records
// anew: into a fresh file beside it, flushed and synced, then renamed over the old one, so an
// interrupted write leaves the old file whole and two runs of the game do not undo each other's
// records. Fresh files that an interrupted store left behind go at a later store.
class RecordFile {
public:
    static constexpr const char* kFileName = "level-records";
    static constexpr const char* kLockName = "level-records.lock";
    // A record file larger than this is not read, and so never overwritten; none is written.
    static constexpr std::uintmax_t kMaxBytes = 16u * 1024u * 1024u;
    // Longer names are cut, at a character's start.
    static constexpr std::size_t kMaxNameBytes = 200;
    // A fresh file left this long is an interrupted store's, not one being written.
    static constexpr std::chrono::seconds kStaleAfter{60};

    // Where the file lives; empty keeps the records in memory only.
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    const std::filesystem::path& path() const { return path_; }
    bool inMemoryOnly() const { return path_.empty(); }

    // The best move count of the level with content key `key`, 0 when it has none.
    std::uint32_t best(std::uint64_t key);
    // Every level's best move count by content key, the file read once: for lists of many levels.
    std::map<std::uint64_t, std::uint32_t> allBest();
    // Makes `moves` the level's record unless a lower one is stored. False, with the reason in
    // `error`, when the file could not be read or written; the record is then kept in memory.
    // A record kept in memory that way is written with the next store, or by storePending.
    bool store(std::uint64_t key, std::uint32_t moves, std::string_view name, std::string* error = nullptr);
    // Records that a store could not write wait in memory.
    bool hasPending() const { return pending_; }
    // Writes those waiting, as a store does (at the end of a run). True when none waits now.
    bool storePending(std::string* error = nullptr);

    // Writes stop after this many bytes, as if the program had died there; lowered by tests.
    std::size_t interruptAfterBytes = std::numeric_limits<std::size_t>::max();
    // Makes the new file's bytes durable before it is renamed in; tests put a watcher here.
    int (*syncFile)(int fd) = &::fsync;
    // How long a store waits for another run's store to end before it gives up.
    std::chrono::milliseconds lockWait{3000};

private:
    struct Record {
        std::uint32_t moves = 0;
        std::string name;
        std::uint64_t stored = 0;  // larger: stored more lately
    };
    using Records = std::map<std::uint64_t, Record>;

    // Merges the file's records into memory. False when a file is there but cannot be read.
    bool reload(std::string* error);
    // The read-merge-write of a store under the lock; `keep` changes memory once the file is read.
    template <class Keep>
    bool update(Keep keep, std::string* error);
    bool write(std::string* error);
    void removeStaleTemporaries() const;

    std::filesystem::path path_;
    Records records_;
    std::uint64_t clock_ = 0;  // the latest `stored`
    bool pending_ = false;
};
