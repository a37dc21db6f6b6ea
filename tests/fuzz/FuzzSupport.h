#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

// Every harness defines this; libFuzzer calls it, and so does the replay of the kept inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

[[noreturn]] inline void fuzzFail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::fflush(stderr);
    __builtin_trap();
}

// A broken invariant stops the run like a crash, so libFuzzer keeps the input and a replay fails.
// A macro for the text and place of the condition.
#define FUZZ_CHECK(condition)                                              \
    do {                                                                   \
        if (!(condition)) fuzzFail(#condition, __FILE__, __LINE__);        \
    } while (0)

// Takes fields off the front of an input; past its end every field reads as 0.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::uint32_t u32() { return std::uint32_t{u16()} | std::uint32_t{u16()} << 16; }
    // The next `count` bytes, or fewer when the input ends first.
    std::basic_string_view<std::uint8_t> take(std::size_t count) {
        if (count > size_) count = size_;
        const std::basic_string_view<std::uint8_t> part(data_, count);
        data_ += count;
        size_ -= count;
        return part;
    }
    std::basic_string_view<std::uint8_t> rest() { return take(size_); }
    std::size_t left() const { return size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

inline std::string_view asText(std::basic_string_view<std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A file in memory with a path, so readers that open a file by name read exactly the input, without
// touching the disk. One per harness, refilled for every input.
class MemoryFile {
public:
    explicit MemoryFile(const char* name) : fd_(memfd_create(name, 0)) {
        if (fd_ < 0) fuzzFail("memfd_create", __FILE__, __LINE__);
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(fd_); }

    // Replaces the contents; returns the path that opens them.
    const std::string& fill(std::basic_string_view<std::uint8_t> bytes) {
        if (ftruncate(fd_, 0) != 0) fuzzFail("ftruncate", __FILE__, __LINE__);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (n <= 0) fuzzFail("pwrite", __FILE__, __LINE__);
            done += static_cast<std::size_t>(n);
        }
        return path_;
    }
    std::vector<std::uint8_t> contents() const {
        std::vector<std::uint8_t> bytes;
        std::uint8_t chunk[4096];
        for (off_t at = 0;;) {
            const ssize_t n = pread(fd_, chunk, sizeof chunk, at);
            if (n < 0) fuzzFail("pread", __FILE__, __LINE__);
            if (n == 0) break;
            bytes.insert(bytes.end(), chunk, chunk + n);
            at += n;
        }
        return bytes;
    }
    const std::string& path() const { return path_; }

private:
    int fd_;
    std::string path_;
};
