#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/types.h>

// A read/write stream over bytes in memory whose writes fail with ENOSPC while `full` is set, as a
// full disk does; the bytes are what a disk would hold. The stream has no descriptor, like a pipe.
class FlakyStream {
public:
    explicit FlakyStream(std::vector<std::uint8_t> initial = {}) : bytes(std::move(initial)) {
        stream = fopencookie(this, "r+", {.read = &read, .write = &write, .seek = &seek, .close = nullptr});
    }
    FlakyStream(const FlakyStream&) = delete;
    FlakyStream& operator=(const FlakyStream&) = delete;

    std::vector<std::uint8_t> bytes;
    bool full = false;
    std::FILE* stream = nullptr;  // closed by whoever owns it (the score file)

private:
    static ssize_t read(void* cookie, char* buffer, size_t size) {
        auto& self = *static_cast<FlakyStream*>(cookie);
        if (self.at >= self.bytes.size()) return 0;
        const size_t n = std::min(size, self.bytes.size() - self.at);
        std::memcpy(buffer, self.bytes.data() + self.at, n);
        self.at += n;
        return static_cast<ssize_t>(n);
    }
    static ssize_t write(void* cookie, const char* buffer, size_t size) {
        auto& self = *static_cast<FlakyStream*>(cookie);
        if (self.full) {
            errno = ENOSPC;
            return -1;
        }
        if (self.bytes.size() < self.at + size) self.bytes.resize(self.at + size);
        std::memcpy(self.bytes.data() + self.at, buffer, size);
        self.at += size;
        return static_cast<ssize_t>(size);
    }
    static int seek(void* cookie, off64_t* offset, int whence) {
        auto& self = *static_cast<FlakyStream*>(cookie);
        const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off64_t>(self.at)
                                                                         : static_cast<off64_t>(self.bytes.size());
        if (base + *offset < 0) return -1;
        self.at = static_cast<size_t>(base + *offset);
        *offset = static_cast<off64_t>(self.at);
        return 0;
    }

    size_t at = 0;
};
