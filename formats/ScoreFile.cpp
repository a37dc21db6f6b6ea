#include "formats/ScoreFile.h"

#include "files/FileLock.h"
#include "files/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kMaxScore = 65535;

long wordOffset(std::uint16_t level) { return 2L * level; }

// The errno of a failed step, never 0: a stream error that left errno clear still failed.
int failure() { return errno != 0 ? errno : EIO; }

// Puts one word at its place in the stream's buffer; a short file grows with zero words (not
// completed) up to it.
int putWord(std::FILE* stream, std::uint16_t level, std::uint16_t word) {
    errno = 0;
    if (std::fseek(stream, 0, SEEK_END) != 0) return failure();
    const long end = std::ftell(stream);
    if (end < 0) return failure();
    // A half word at the end read as not completed; padded with a zero it would become a best.
    long from = end;
    if (end % 2 != 0 && end < wordOffset(level) && std::fseek(stream, --from, SEEK_SET) != 0) return failure();
    for (long at = from; at < wordOffset(level); ++at) {
        if (std::fputc(0, stream) == EOF) return failure();
    }
    if (std::fseek(stream, wordOffset(level), SEEK_SET) != 0) return failure();
    const unsigned char bytes[2] = {static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>(word >> 8)};
    if (std::fwrite(bytes, 1, sizeof bytes, stream) != sizeof bytes) return failure();
    return 0;
}

// Everything unsaved onto the disk: written, flushed and synced, so that a kill or a power loss
// right after cannot take it. Only what reached the disk leaves `unsaved`.
int storeUnsaved(ScoreFile& file) {
    if (file.readOnly) return 0;
    std::clearerr(file.stream);
    for (std::uint16_t level = 0; level < kScoreCount; ++level) {
        if (!file.unsaved[level]) continue;
        if (const int error = putWord(file.stream, level, *file.unsaved[level])) return error;
    }
    errno = 0;
    if (std::fflush(file.stream) != 0) return failure();
    const int fd = fileno(file.stream);
    // Pipes, devices and streams without a descriptor have nothing to sync.
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) return failure();
    file.unsaved.fill(std::nullopt);
    return 0;
}

}  // namespace

bool openScoreFile(ScoreFile& file, const char* path) {
    // Never through a link, and only a regular file: a link would let a game folder from anywhere
    // aim our writes at any file of the player, a FIFO would swallow them.
    file.stream = openRegularFile(path, "r+b", true);
    if (file.stream != nullptr) return true;
    if (errno != ENOENT) return false;
    // Exclusive creation: a file that appeared meanwhile keeps its scores, a dangling link stays unfollowed.
    const int fd = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    file.stream = ::fdopen(fd, "w+b");
    if (file.stream == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(path);
        errno = error;
        return false;
    }
    // A place that cannot take the 50 zero words (a full disk, a quota) could not take a best
    // score either: the file made just now goes again, so that the caller can look elsewhere.
    const unsigned char zero[2 * kScoreCount] = {};
    errno = 0;
    if (std::fwrite(zero, 1, sizeof zero, file.stream) != sizeof zero || std::fflush(file.stream) != 0) {
        const int error = failure();
        std::fclose(file.stream);
        file.stream = nullptr;
        ::unlink(path);
        errno = error;
        return false;
    }
    return true;
}

bool openScoreFileForReading(ScoreFile& file, const char* path) {
    file.stream = openRegularFile(path, "rb", true);
    file.readOnly = file.stream != nullptr;
    return file.readOnly;
}

int closeScoreFile(ScoreFile& file) {
    if (file.stream == nullptr) return 0;
    bool waiting = false;
    for (const auto& best : file.unsaved) waiting = waiting || best.has_value();
    int error = waiting ? storeUnsaved(file) : 0;
    errno = 0;
    if (std::fclose(file.stream) != 0 && error == 0) error = failure();
    file.stream = nullptr;
    file.readOnly = false;
    file.unsaved.fill(std::nullopt);
    return error;
}

std::uint16_t readBestScore(ScoreFile& file, std::uint16_t level) {
    if (file.stream == nullptr || level >= kScoreCount) return 0;
    if (file.unsaved[level]) return *file.unsaved[level];
    unsigned char bytes[2] = {0, 0};
    if (std::fseek(file.stream, wordOffset(level), SEEK_SET) != 0) return 0;
    // A word the file does not hold in full counts as not completed.
    if (std::fread(bytes, 1, sizeof bytes, file.stream) != sizeof bytes) return 0;
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

int writeBestScore(ScoreFile& file, std::uint16_t level, std::int32_t moves) {
    if (file.stream == nullptr || level >= kScoreCount) return 0;
    const std::uint32_t count = static_cast<std::uint32_t>(moves);
    file.unsaved[level] = static_cast<std::uint16_t>(count > kMaxScore ? kMaxScore : count);
    return storeUnsaved(file);
}

int storeBestScore(ScoreFile& file, std::uint16_t level, std::int32_t moves, std::chrono::milliseconds wait) {
    if (file.stream == nullptr || level >= kScoreCount) return 0;
    const int fd = fileno(file.stream);
    if (fd < 0 || file.readOnly) return writeBestScore(file, level, moves);
    const std::uint32_t count = static_cast<std::uint32_t>(moves);
    const auto best = static_cast<std::uint16_t>(count > kMaxScore ? kMaxScore : count);
    file.unsaved[level] = best;
    // A file system without locks still takes the best, as before there were two games.
    const int locked = lockExclusive(fd, wait);
    if (locked == EWOULDBLOCK) return EWOULDBLOCK;
    // What is on the disk now, past the stream's buffer, which may hold what we read before.
    std::fflush(file.stream);
    unsigned char bytes[2] = {0, 0};
    if (::pread(fd, bytes, sizeof bytes, wordOffset(level)) == static_cast<ssize_t>(sizeof bytes)) {
        const auto onDisk = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
        if (onDisk != 0 && onDisk <= best) file.unsaved[level].reset();
    }
    const int error = storeUnsaved(file);
    if (locked == 0) ::flock(fd, LOCK_UN);
    return error;
}

ScoreOutcome judgeScore(std::uint32_t best, std::int32_t moves) {
    const std::uint32_t m = static_cast<std::uint32_t>(moves);
    if (best == 0) return ScoreOutcome::firstCompletion;
    if (best < m) return ScoreOutcome::worse;
    if (best > m) return ScoreOutcome::newBest;
    return ScoreOutcome::tie;
}
