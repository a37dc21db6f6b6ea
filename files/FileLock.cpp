#include "files/FileLock.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int lockExclusive(int fd, std::chrono::milliseconds wait) {
    constexpr auto kPause = std::chrono::milliseconds(5);
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= until) return EWOULDBLOCK;
        std::this_thread::sleep_for(kPause);
    }
}

LockFile::LockFile(const std::filesystem::path& path, std::chrono::milliseconds wait) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    error_ = lockExclusive(fd_, wait);
}

LockFile::~LockFile() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
}
