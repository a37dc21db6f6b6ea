#pragma once

#include <chrono>
#include <filesystem>

// Waits at most `wait` for an exclusive advisory lock (flock) on the open file `fd`, trying again
// every few milliseconds. 0 once held; else the errno: EWOULDBLOCK when another holder kept it.
int lockExclusive(int fd, std::chrono::milliseconds wait);

// An exclusive advisory lock on a file of its own beside what it guards, held until destroyed.
// The file is made when missing (mode 0600) and never removed: a run that removed it could take
// the lock while another still holds it on the old file. Never opened through a link.
class LockFile {
public:
    LockFile(const std::filesystem::path& path, std::chrono::milliseconds wait);
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    // 0 when the lock is held, else the errno of the open or of the wait.
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};
