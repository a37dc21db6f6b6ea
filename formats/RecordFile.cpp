#include "formats/RecordFile.h"

#include "core/text/Localised.h"
#include "files/FileSearch.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kHeading =
    "# Scrubbix level records: content key, best moves, where the level was last completed.\n";

// `error` comes in before the translator runs, which may set errno itself.
std::string systemReason(const char* what, int error) {
    return localised("RecordFile", what) + ": " + std::strerror(error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    // The close result matters after a write: some file systems report errors only here.
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

bool parseLine(std::string_view line, std::uint64_t& key, std::uint32_t& moves, std::string_view& name) {
    if (line.size() < 18 || line[16] != ' ') return false;
    const char* begin = line.data();
    auto [keyEnd, keyError] = std::from_chars(begin, begin + 16, key, 16);
    if (keyError != std::errc() || keyEnd != begin + 16) return false;
    const char* movesBegin = begin + 17;
    auto [movesEnd, movesError] = std::from_chars(movesBegin, begin + line.size(), moves);
    if (movesError != std::errc() || movesEnd == movesBegin || moves == 0) return false;
    std::string_view rest(movesEnd, static_cast<std::size_t>(begin + line.size() - movesEnd));
    if (!rest.empty() && rest.front() != ' ') return false;
    if (!rest.empty()) rest.remove_prefix(1);
    name = rest;
    return true;
}

// A name on one line: control characters would break the line structure.
std::string oneLine(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return out;
}

std::string hexKey(std::uint64_t key) {
    char digits[17] = {};
    auto [end, ec] = std::to_chars(digits, digits + 16, key, 16);
    (void)ec;
    const std::size_t length = static_cast<std::size_t>(end - digits);
    return std::string(16 - length, '0') + std::string(digits, length);
}

}  // namespace

std::uint32_t RecordFile::best(std::uint64_t key) {
    reload(nullptr);
    const auto it = records_.find(key);
    return it == records_.end() ? 0 : it->second.moves;
}

bool RecordFile::store(std::uint64_t key, std::uint32_t moves, std::string_view name, std::string* error) {
    if (moves == 0) return true;
    // Read first: a file that is there but unreadable must not be replaced by what memory holds.
    const bool readable = reload(error);
    Record& record = records_[key];
    if (record.moves == 0 || moves < record.moves) record.moves = moves;
    record.name = oneLine(name);
    if (!readable) return false;
    return write(error);
}

bool RecordFile::reload(std::string* error) {
    if (path_.empty()) return true;
    // Not through a link, and never waiting on a FIFO: only a regular file of ours is read.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        if (error) *error = systemReason(translatable("RecordFile", "the record file cannot be opened"), errno);
        return false;
    }
    Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error) *error = localised("RecordFile", "the record file is not a regular file");
        return false;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxBytes) {
        if (error) *error = localised("RecordFile", "the record file is larger than 16 MB");
        return false;
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t have = 0;
    while (have < text.size()) {
        const ssize_t got = ::read(fd, text.data() + have, text.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            if (error) *error = systemReason(translatable("RecordFile", "the record file cannot be read"), errno);
            return false;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    text.resize(have);

    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        std::uint64_t key = 0;
        std::uint32_t moves = 0;
        std::string_view name;
        if (line.empty() || line.front() == '#' || !parseLine(line, key, moves, name)) continue;
        Record& record = records_[key];
        if (record.moves == 0 || moves < record.moves) {
            record.moves = moves;
            record.name = std::string(name);
        }
    }
    return true;
}

bool RecordFile::write(std::string* error) {
    if (path_.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);

    std::string text(kHeading);
    for (const auto& [key, record] : records_) {
        text += hexKey(key) + ' ' + std::to_string(record.moves);
        if (!record.name.empty()) text += ' ' + record.name;
        text += '\n';
    }

    std::string temp = path_.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = systemReason(translatable("RecordFile", "the record file cannot be written"), errno);
        return false;
    }
    Descriptor file(fd);
    auto fail = [&](const char* what, int code) {
        file.close();
        ::unlink(temp.c_str());
        if (error) *error = systemReason(what, code);
        return false;
    };
    const std::size_t toWrite = std::min(text.size(), interruptAfterBytes);
    std::size_t done = 0;
    while (done < toWrite) {
        const ssize_t put = ::write(fd, text.data() + done, toWrite - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return fail(translatable("RecordFile", "the record file cannot be written"), errno);
        done += static_cast<std::size_t>(put);
    }
    if (toWrite < text.size()) {
        // What a crash here leaves: a partial new file, and the old one untouched.
        if (error) *error = localised("RecordFile", "the record file write was interrupted");
        return false;
    }
    if (syncFile(fd) != 0) return fail(translatable("RecordFile", "the record file cannot be written"), errno);
    if (!file.close()) return fail(translatable("RecordFile", "the record file cannot be written"), errno);
    if (::rename(temp.c_str(), path_.c_str()) != 0)
        return fail(translatable("RecordFile", "the record file cannot be replaced"), errno);
    // The rename itself reaches the disk only with its folder.
    const int dir = ::open(path_.parent_path().empty() ? "." : path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
