/*
 * Reads a file whole into memory, and replaces one whole so that its name leads to the old text or
 * the new, not a mix. A replacement is written to a temporary file beside the target, synced,
 * closed and renamed over it, and then the folder is synced. The overload returning bool wraps the
 * other and turns the failed step into a message. Temporaries left by writes that were cut short
 * are recognised later by their name and removed once old enough.
 */
#include "files/WholeFile.h"

#include "files/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Step = WholeFileFailure::Step;

std::string reasonFor(std::string_view what, const char* doing, int error) {
    return std::string(what) + " " + doing + ": " + std::strerror(error);
}

WholeFileFailure failedAt(Step step, int error = 0) { return {.step = step, .error = error}; }

// The name mkstemp gives a fresh file beside `base`: a dot and six letters or digits.
bool temporaryName(std::string_view name, std::string_view base) {
    // The length test comes first and keeps the later indexing in range. For base "a.txt",
    // "a.txt.Ab3xY9" passes (5 + 7 characters) and "a.txt.bak" does not.
    if (name.size() != base.size() + 7 || name.substr(0, base.size()) != base || name[base.size()] != '.') return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

WholeFileRead readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string_view what) {
    WholeFileRead result;
    // O_NOFOLLOW refuses a link as the last part of the path, and O_NONBLOCK keeps a FIFO from
    // holding the open until a writer comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is told apart from a failure: the result goes back as constructed,
        // without a reason.
        if (errno == ENOENT) return result;
        result.outcome = WholeFileRead::Outcome::failed;
        result.failure = failedAt(Step::open, errno);
        result.reason = reasonFor(what, "cannot be opened", result.failure.error);
        return result;
    }
    Descriptor file(fd);
    // Set ahead of the checks, so each early return below reports a failure; only the end of the
    // function changes it to read.
    result.outcome = WholeFileRead::Outcome::failed;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.failure = failedAt(Step::notRegular);
        result.reason = std::string(what) + " is not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.failure = failedAt(Step::tooLarge);
        // The shift rounds down to whole units of 1048576 bytes, so a limit of 1572864 is reported
        // as 1 MB.
        result.reason = std::string(what) + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
        return result;
    }
    result.text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    while (have < result.text.size()) {
        const ssize_t got = ::read(fd, result.text.data() + have, result.text.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.failure = failedAt(Step::read, errno);
            result.reason = reasonFor(what, "cannot be read", result.failure.error);
            return result;
        }
        // The file shrank after fstat(); the text is then cut to the bytes that came. Bytes added
        // after fstat() are not read.
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    result.text.resize(have);
    result.outcome = WholeFileRead::Outcome::read;
    return result;
}

WholeFileFailure replaceWholeFile(const std::filesystem::path& path, std::string_view text, const WholeFileReplace& how) {
    std::error_code ec;
    // An error here is ignored, since mkstemp() fails in its turn when the folder is not there.
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary shares the target's folder because rename() does not work across file systems.
    std::string temp = path.string() + ".XXXXXX";
    // mkstemp() writes the chosen name into `temp` and creates the file with mode 0600, so the
    // replacement does not inherit the old file's permissions.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failedAt(Step::write, errno);
    Descriptor file(fd);
    // `code` is passed by value, so the close and unlink cannot overwrite the errno being
    // reported.
    auto fail = [&](Step step, int code) {
        file.close();
        ::unlink(temp.c_str());
        return failedAt(step, code);
    };
    const std::size_t toWrite = std::min(text.size(), how.interruptAfterBytes);
    std::size_t done = 0;
    while (done < toWrite) {
        const ssize_t put = ::write(fd, text.data() + done, toWrite - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return fail(Step::write, errno);
        done += static_cast<std::size_t>(put);
    }
    // What a crash here leaves: a partial new file, and the old one untouched.
    if (toWrite < text.size()) return failedAt(Step::interrupted);
    // The contents must reach the disk before the rename, or a crash could leave the name on a
    // file without its data.
    if (how.syncFile(fd) != 0) return fail(Step::write, errno);
    // A late write error may show only at close, while the old file is still in place. The second
    // close in fail() does nothing, as the descriptor is already given up.
    if (!file.close()) return fail(Step::write, errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(Step::replace, errno);
    // The rename itself reaches the disk only with its folder.
    const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new file is in place, so a folder that cannot be opened does not turn the result
    // into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool replaceWholeFile(const std::filesystem::path& path, std::string_view text, std::string_view what,
                      std::string* error, std::size_t interruptAfterBytes) {
    const WholeFileFailure failure = replaceWholeFile(path, text, WholeFileReplace{.interruptAfterBytes = interruptAfterBytes});
    if (failure.step == Step::none) return true;
    if (error) {
        switch (failure.step) {
            case Step::interrupted: *error = std::string(what) + " write was interrupted"; break;
            case Step::replace: *error = reasonFor(what, "cannot be replaced", failure.error); break;
            default: *error = reasonFor(what, "cannot be written", failure.error); break;
        }
    }
    return false;
}

void removeStaleTemporaries(const std::filesystem::path& path, std::chrono::seconds staleAfter) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::string base = path.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!temporaryName(entry->d_name, base)) continue;
        struct stat info {};
        // The entry itself is examined, not what a link points to, so links fail the regular file
        // test below.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        // A recent temporary may belong to a write still under way in another process. With a
        // limit of 60 seconds, one changed 10 seconds ago stays.
        if (now - info.st_mtime < staleAfter.count()) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
