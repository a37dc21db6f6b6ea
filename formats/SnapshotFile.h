#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A position of a level kept under a name, to come back to later.
struct Snapshot {
    std::uint64_t level = 0;   // the content key of the level as loaded
    std::uint64_t taken = 0;   // when, in milliseconds since 1970; also the snapshot's id within its level
    std::uint32_t moves = 0;
    std::uint32_t pushes = 0;
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    std::uint16_t playerRow = 0;
    std::uint16_t playerCol = 0;
    std::vector<std::uint8_t> squares;  // cell words (CELL_* bits), row-major, rows × columns of them
    std::string path;  // the moves from the level's start to here as letters; empty when not known
    std::string name;

    bool operator==(const Snapshot&) const = default;
};

// The per-user snapshots of every level, in one file.
//
// FORMAT of the snapshot file, plain text in UTF-8, one snapshot a line, fields apart by one space:
//     LEVEL TAKEN MOVES PUSHES ROWSxCOLUMNS ROW,COL SQUARES PATH NAME
// LEVEL is the content key as 16 lower-case hex digits, TAKEN, MOVES, PUSHES, ROWS, COLUMNS, ROW
// and COL decimal numbers, SQUARES one character per square ('0'..'9', 'a'..'v' for the cell
// words 0..31), PATH the moves as letters `u d l r U D L R` or '-' for none, NAME the rest of the
// line (at most kMaxNameBytes, no control characters). Lines starting with '#' and lines that do
// not parse are ignored, as is a snapshot whose level and time another line has already.
//
// Every change takes the lock file beside it, re-reads the file and writes it anew whole, so two
// runs of the game keep each other's snapshots and an interrupted write leaves the old file.
class SnapshotFile {
public:
    static constexpr const char* kFileName = "level-snapshots";
    static constexpr const char* kLockName = "level-snapshots.lock";
    // A larger file is not read, and so never overwritten; a change that would pass it is refused.
    static constexpr std::uintmax_t kMaxBytes = 32u * 1024u * 1024u;
    static constexpr std::size_t kMaxNameBytes = 200;

    // Where the file lives; empty keeps the snapshots in memory only.
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    const std::filesystem::path& path() const { return path_; }

    // The snapshots of the level with content key `level`, oldest first.
    std::vector<Snapshot> of(std::uint64_t level);
    // Keeps `snapshot` (its name made one line and cut); one taken at the same millisecond as
    // another of its level is moved on to the next free one. False with the reason in `error`.
    bool add(Snapshot snapshot, std::string* error = nullptr);
    bool rename(std::uint64_t level, std::uint64_t taken, std::string_view name, std::string* error = nullptr);
    bool remove(std::uint64_t level, std::uint64_t taken, std::string* error = nullptr);

    std::chrono::milliseconds lockWait{3000};

private:
    template <typename Change>
    bool change(Change&& apply, std::string* error);
    bool reload(std::string* error);

    std::filesystem::path path_;
    std::vector<Snapshot> snapshots_;
};

// The file's snapshots in file order; lines that do not parse are passed over.
std::vector<Snapshot> parseSnapshots(std::string_view text);
// The whole file, heading included; snapshots that could not be read back (a path that is no
// letters, squares that do not fill the size) are left out.
std::string formatSnapshots(const std::vector<Snapshot>& snapshots);
// `name` as one line of at most kMaxNameBytes, cut at a character's start; blanks at its ends go.
std::string snapshotName(std::string_view name);
