#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>

constexpr std::uint16_t kScoreCount = 50;

// The open score file: 50 little-endian 16-bit best move counts, 0 = not completed.
struct ScoreFile {
    std::FILE* stream = nullptr;
    // Bests the file has not taken yet (disk full, I/O error), by level. They count as stored for
    // every read and are written again at each write and at close.
    std::array<std::optional<std::uint16_t>, kScoreCount> unsaved{};
    // Opened for reading only (the folder cannot be written): bests stay in `unsaved` for the
    // run and no store reports a failure.
    bool readOnly = false;
};

constexpr const char* kScoreFileName = "Scrubbix.SCO";

// Opens `path` for update ("r+b"), or creates it with 100 zero bytes ("w+b") when nothing has that
// name. An existing file is never truncated. A symbolic link, FIFO, device or directory under the
// name counts as a file that cannot be opened for update. False when it can be neither opened nor
// created; errno then tells why.
bool openScoreFile(ScoreFile& file, const char* path);
// Opens `path` for reading only, a regular file only: the run's bests are then kept in memory.
bool openScoreFileForReading(ScoreFile& file, const char* path);
// Writes the bests still unsaved, then closes. 0, or the errno of what failed (those bests are lost).
int closeScoreFile(ScoreFile& file);

// The best of level index `level` (0..49): an unsaved one, else the file's word; 0 when not
// completed or past the file's end.
std::uint16_t readBestScore(ScoreFile& file, std::uint16_t level);
// Stores `moves` as the best of `level`, clamped to 65535, together with every best still unsaved;
// other bytes untouched, but for a half word ending a short file, which becomes a zero word. Written,
// flushed and synced to disk before it returns 0; otherwise returns the errno of the failed step
// and keeps what was not stored in `unsaved`.
int writeBestScore(ScoreFile& file, std::uint16_t level, std::int32_t moves);

// A best judged against what was read earlier, stored as writeBestScore does, but under an
// exclusive lock on the file (a wait of at most `wait`) and only when the file does not
// hold a better best by now: another game on the same file may have stored one meanwhile, and
// that one stays. EWOULDBLOCK when the other game kept the lock; the best then waits in `unsaved`.
constexpr std::chrono::milliseconds kScoreLockWait{3000};
int storeBestScore(ScoreFile& file, std::uint16_t level, std::int32_t moves,
                   std::chrono::milliseconds wait = kScoreLockWait);

enum class ScoreOutcome { firstCompletion, worse, newBest, tie };
// Judges a completion in `moves` against the stored best `best`: 0 first, then worse, new best, tie.
ScoreOutcome judgeScore(std::uint32_t best, std::int32_t moves);
