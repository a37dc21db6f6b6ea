#pragma once

#include "formats/ScoreFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// A score file of 100 bytes in an anonymous temporary file, open as a session's score file.
class ScoreFixture {
public:
    ScoreFixture() : file_{std::tmpfile()} {
        const std::vector<std::uint8_t> zeros(100, 0);
        std::fwrite(zeros.data(), 1, zeros.size(), file_.stream);
        std::fflush(file_.stream);
    }
    ScoreFixture(const ScoreFixture&) = delete;
    ScoreFixture& operator=(const ScoreFixture&) = delete;
    ~ScoreFixture() { closeScoreFile(file_); }

    ScoreFile& file() { return file_; }
    ScoreFile release() { return std::exchange(file_, ScoreFile{}); }

    // The raw little-endian word of level index `level`, as the file holds it now.
    std::uint16_t word(std::uint16_t level) {
        std::fflush(file_.stream);
        std::uint8_t bytes[2] = {0, 0};
        std::fseek(file_.stream, 2L * level, SEEK_SET);
        if (std::fread(bytes, 1, 2, file_.stream) != 2) return 0xFFFF;
        return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    }
    // The word as the disk holds it, read through a descriptor of its own: what a kill right now
    // would leave.
    std::uint16_t wordOnDisk(std::uint16_t level) {
        const std::string self = "/proc/self/fd/" + std::to_string(fileno(file_.stream));
        std::FILE* other = std::fopen(self.c_str(), "rb");
        if (other == nullptr) return 0xFFFF;
        std::uint8_t bytes[2] = {0, 0};
        const bool read = std::fseek(other, 2L * level, SEEK_SET) == 0 && std::fread(bytes, 1, 2, other) == 2;
        std::fclose(other);
        return read ? static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8) : 0xFFFF;
    }
    void setWord(std::uint16_t level, std::uint16_t value) {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
        std::fseek(file_.stream, 2L * level, SEEK_SET);
        std::fwrite(bytes, 1, 2, file_.stream);
        std::fflush(file_.stream);
    }
    std::vector<std::uint8_t> bytes() {
        std::fflush(file_.stream);
        std::vector<std::uint8_t> all(200);
        std::fseek(file_.stream, 0, SEEK_SET);
        all.resize(std::fread(all.data(), 1, all.size(), file_.stream));
        return all;
    }

private:
    ScoreFile file_;
};
