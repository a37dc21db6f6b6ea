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

std::string reasonFor(std::string_view what, const char* doing, int error) {
    return std::string(what) + " " + doing + ": " + std::strerror(error);
}

// The name mkstemp gives a fresh file beside `base`: a dot and six letters or digits.
bool temporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 7 || name.substr(0, base.size()) != base || name[base.size()] != '.') return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

WholeFileRead readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string_view what) {
    WholeFileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.outcome = WholeFileRead::Outcome::failed;
        result.reason = reasonFor(what, "cannot be opened", errno);
        return result;
    }
    Descriptor file(fd);
    result.outcome = WholeFileRead::Outcome::failed;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.reason = std::string(what) + " is not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.reason = std::string(what) + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
        return result;
    }
    result.text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    while (have < result.text.size()) {
        const ssize_t got = ::read(fd, result.text.data() + have, result.text.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.reason = reasonFor(what, "cannot be read", errno);
            return result;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    result.text.resize(have);
    result.outcome = WholeFileRead::Outcome::read;
    return result;
}

bool replaceWholeFile(const std::filesystem::path& path, std::string_view text, std::string_view what,
                      std::string* error, std::size_t interruptAfterBytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string temp = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = reasonFor(what, "cannot be written", errno);
        return false;
    }
    Descriptor file(fd);
    auto fail = [&](const char* doing, int code) {
        file.close();
        ::unlink(temp.c_str());
        if (error) *error = reasonFor(what, doing, code);
        return false;
    };
    const std::size_t toWrite = std::min(text.size(), interruptAfterBytes);
    std::size_t done = 0;
    while (done < toWrite) {
        const ssize_t put = ::write(fd, text.data() + done, toWrite - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return fail("cannot be written", errno);
        done += static_cast<std::size_t>(put);
    }
    if (toWrite < text.size()) {
        // What a crash here leaves: a partial new file, and the old one untouched.
        if (error) *error = std::string(what) + " write was interrupted";
        return false;
    }
    if (::fsync(fd) != 0) return fail("cannot be written", errno);
    if (!file.close()) return fail("cannot be written", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot be replaced", errno);
    // The rename itself reaches the disk only with its folder.
    const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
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
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        if (now - info.st_mtime < staleAfter.count()) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
