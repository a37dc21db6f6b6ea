#include "solver/LevelInput.h"

#include "core/rules/CellWords.h"
#include "formats/LevelDataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// An open regular file, closed when it goes.
class InputFile {
public:
    InputFile(const std::string& path, std::string* error) {
        // Without O_NONBLOCK the open itself would wait for a FIFO's writer.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
            fail(error, std::string("cannot open: ") + std::strerror(errno));
            close();
        } else if (!S_ISREG(st.st_mode)) {
            fail(error, "not a regular file");
            close();
        } else {
            size_ = static_cast<std::uint64_t>(st.st_size);
        }
    }
    ~InputFile() { close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool open() const { return fd_ >= 0; }
    std::uint64_t size() const { return size_; }
    bool readAt(std::uint64_t offset, void* into, std::size_t count) const {
        auto* bytes = static_cast<unsigned char*>(into);
        while (count > 0) {
            const ssize_t got = ::pread(fd_, bytes, count, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            bytes += got, offset += static_cast<std::uint64_t>(got), count -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

bool readU32(const InputFile& file, std::uint64_t offset, std::uint32_t& value) {
    unsigned char b[4];
    if (offset > file.size() || file.size() - offset < 4 || !file.readAt(offset, b, 4)) return false;
    value = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
    return true;
}

constexpr std::size_t kTableEnd = 4 + 4 * kLevelCount;

// The file has no mark of its own: what gives another file away is a table too short, or one
// pointing past the end (text read as offsets points far beyond it).
bool looksLikeLevelDataFile(const InputFile& file, std::string* error) {
    unsigned char table[kTableEnd];
    const std::size_t have = static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), kTableEnd));
    if (have > 0 && !file.readAt(0, table, have)) return fail(error, "cannot read");
    bool fits = have == kTableEnd;
    for (std::size_t at = 4; fits && at < kTableEnd; at += 4) {
        const std::uint32_t entry = std::uint32_t{table[at]} | std::uint32_t{table[at + 1]} << 8 |
                                    std::uint32_t{table[at + 2]} << 16 | std::uint32_t{table[at + 3]} << 24;
        fits = entry <= file.size();
    }
    if (fits) return true;
    const bool text = have > 0 && std::all_of(table, table + have, [](unsigned char c) {
        return c == '\t' || c == '\n' || c == '\r' || c >= 0x20;
    });
    std::string why = have < kTableEnd ? "shorter than the table of " + std::to_string(kLevelCount) + " levels"
                                       : "its table of levels points beyond its end";
    if (text) why += "; it holds text";
    return fail(error, "not a level data file (" + why + ")");
}

}  // namespace

std::optional<std::string> readTextLevelFile(const std::string& path, std::string* error) {
    const InputFile file(path, error);
    if (!file.open()) return std::nullopt;
    if (file.size() > kMaxTextLevelBytes) {
        fail(error, "larger than the " + std::to_string(kMaxTextLevelBytes >> 20) + " MB a text level may have");
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(file.size()), '\0');
    if (!text.empty() && !file.readAt(0, text.data(), text.size())) {
        fail(error, "cannot read");
        return std::nullopt;
    }
    return text;
}

std::optional<Puzzle> puzzleFromLevelDataFile(const std::string& path, int number, std::string* error) {
    if (number < 1 || number > static_cast<int>(kLevelCount)) {
        fail(error, "no level " + std::to_string(number) + " (levels are 1 to " + std::to_string(kLevelCount) + ")");
        return std::nullopt;
    }
    const InputFile file(path, error);
    if (!file.open()) return std::nullopt;
    // The game reads the one entry and record alone, so a file is judged as a whole only once
    // they fail: a level the game can play is never refused for the rest of the table.
    auto refuse = [&](std::string reason) -> std::optional<Puzzle> {
        if (looksLikeLevelDataFile(file, error)) fail(error, std::move(reason));
        return std::nullopt;
    };
    std::uint32_t offset = 0, rowWord = 0, columnWord = 0;
    if (!readU32(file, 4 + 4 * static_cast<std::uint64_t>(number - 1), offset) ||
        !readU32(file, offset, rowWord) || !readU32(file, std::uint64_t{offset} + 4, columnWord)) {
        return refuse("the level's record lies beyond the end of the file");
    }
    const std::size_t rows = rowWord & 0xFFFF, columns = columnWord & 0xFFFF;
    if (rows < 1 || columns < 1 || rows > kMaxBoardExtent || columns > kMaxBoardExtent) {
        return refuse("the record's counts " + std::to_string(rows) + " and " + std::to_string(columns) +
                      " are outside 1 to " + std::to_string(kMaxBoardExtent));
    }
    const std::uint64_t cellBytes = 2 * std::uint64_t{rows} * columns;
    if (file.size() - (std::uint64_t{offset} + 8) < cellBytes) {
        return refuse("the record claims " + std::to_string(rows) + " by " + std::to_string(columns) +
                      " squares, more than the file holds");
    }
    if ((rows + 2) * (columns + 2) > kMaxPuzzleSquares) {
        fail(error, "a board of " + std::to_string(rows) + " rows and " + std::to_string(columns) +
                        " columns is larger than the solver takes (" + std::to_string(kMaxPuzzleSquares) +
                        " squares with a frame of wall)");
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(cellBytes));
    if (!file.readAt(std::uint64_t{offset} + 8, bytes.data(), bytes.size())) {
        fail(error, "cannot read the level's record");
        return std::nullopt;
    }
    std::vector<std::uint16_t> words(rows * columns);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return puzzleFromWords(static_cast<int>(rows), static_cast<int>(columns), words, error);
}
