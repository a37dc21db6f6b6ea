#include "files/SharedFileReplace.h"

#include "files/WholeFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

bool replaceSharedFile(const std::filesystem::path& path, std::string_view text, std::string_view what, std::string* error) {
    struct stat old {};
    const bool existed = ::lstat(path.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) {
        if (error) *error = std::string(what) + " is not a regular file";
        return false;
    }
    // A rename would replace a read-only file all the same: its owner meant it to stay, even
    // for a user whom the system lets write anything.
    if (existed && (::access(path.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) {
        if (error) *error = std::string(what) + " cannot be written: " + std::strerror(EACCES);
        return false;
    }
    if (!replaceWholeFile(path, text, what, error)) return false;
    const mode_t mode = existed ? (old.st_mode & 07777) : static_cast<mode_t>(0666 & ~[] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }());
    ::chmod(path.c_str(), mode);
    return true;
}
