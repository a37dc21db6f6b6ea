#include "game/ScoreLocation.h"

#include "files/FileSearch.h"
#include "files/PrivateFolders.h"
#include "core/text/Localised.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// More than a score file ever needs; a bigger one is copied only as far as its scores go.
constexpr std::size_t kCopyLimit = 64 * 1024;
constexpr std::size_t kScoreBytes = 100;  // 50 words

// The bytes of a regular file, read without following a link and without waiting on a FIFO;
// nothing when it is anything else or cannot be read.
std::optional<std::string> readScoreBytes(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string text;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() <= kCopyLimit) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        if (got >= 0) {
            if (text.size() > kCopyLimit) text.resize(kScoreBytes);
            bytes = std::move(text);
        }
    }
    ::close(fd);
    return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Puts `bytes` at `target` in one step: written beside it under a temporary name, synced, then
// linked in, so a crash never leaves a half-copied file that would be used from then on. An
// existing `target` is left as it is. On a file system without hard links the temporary is
// renamed in instead, never over a file. True when `target` holds the copy now.
bool placeCopy(const fs::path& target, const std::string& bytes) {
    std::string temporary = (target.parent_path() / ".Scrubbix.SCO.XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    bool placed = false;
    if (written) {
        placed = ::link(temporary.c_str(), target.c_str()) == 0;
        if (!placed && errno != EEXIST) {
            placed = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
        }
    }
    ::unlink(temporary.c_str());
    return placed;
}

bool somethingNamed(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

std::string scoreLocationProblem(const ScoreLocation& location) {
    std::string text;
    if (!location.tried.empty())
        text = location.tried.string() + ": " + std::strerror(location.error != 0 ? location.error : EIO);
    if (location.noUserFolder) {
        if (!text.empty()) text += '\n';
        text += localised("ScoreLocation", "$HOME and $XDG_DATA_HOME name no folder of the user");
    }
    return text;
}

ScoreLocation openRunScoreFile(ScoreFile& file, const fs::path& workingDir, bool gameFolder,
                               const fs::path& userFolder) {
    ScoreLocation location;
    fs::path unopenable;
    auto failed = [&location](const fs::path& path) {
        location.tried = path;
        location.error = errno;
    };
    if (gameFolder) {
        const fs::path gamePath = findGameFile(workingDir, kScoreFileName);
        const bool existed = somethingNamed(gamePath);
        if (openScoreFile(file, gamePath.c_str())) {
            location.place = ScoreLocation::Place::gameFolder;
            location.path = gamePath;
            return location;
        }
        failed(gamePath);
        if (existed) unopenable = gamePath;
    }
    // What cannot be had for update is played from for reading: the bests last the run.
    auto readOnly = [&](const fs::path& path, ScoreLocation::Place place) {
        if (!openScoreFileForReading(file, path.c_str())) return false;
        location.place = place;
        location.path = path;
        location.readOnly = true;
        return true;
    };
    if (userFolder.empty()) {
        location.noUserFolder = true;
        if (!unopenable.empty()) readOnly(unopenable, ScoreLocation::Place::gameFolder);
        return location;
    }
    if (!makePrivateFolders(userFolder)) {
        failed(userFolder);
        if (!unopenable.empty()) readOnly(unopenable, ScoreLocation::Place::gameFolder);
        return location;
    }

    const fs::path userPath = userFolder / kScoreFileName;
    if (!unopenable.empty() && !somethingNamed(userPath)) {
        if (const auto bytes = readScoreBytes(unopenable)) {
            location.copied = placeCopy(userPath, *bytes);
        }
    }
    if (!openScoreFile(file, userPath.c_str())) {
        failed(userPath);
        location.copied = false;
        if (!readOnly(userPath, ScoreLocation::Place::userFolder) && !unopenable.empty())
            readOnly(unopenable, ScoreLocation::Place::gameFolder);
        return location;
    }
    location.place = ScoreLocation::Place::userFolder;
    location.path = userPath;
    return location;
}
