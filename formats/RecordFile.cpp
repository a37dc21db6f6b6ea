#include "formats/RecordFile.h"

#include "core/text/Localised.h"
#include "core/text/TextLines.h"
#include "files/FileSearch.h"
#include "files/FileLock.h"
#include "files/PrivateFolders.h"
#include "files/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include <dirent.h>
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

// The reasons in the record file's own words, translated; the system's error follows where it gave one.
struct StepReason {
    WholeFileFailure::Step step;
    const char* text;
    bool systemError;
};
constexpr StepReason kStepReasons[] = {
    {.step = WholeFileFailure::Step::open, .text = translatable("RecordFile", "the record file cannot be opened"), .systemError = true},
    {.step = WholeFileFailure::Step::notRegular, .text = translatable("RecordFile", "the record file is not a regular file"), .systemError = false},
    {.step = WholeFileFailure::Step::tooLarge, .text = translatable("RecordFile", "the record file is larger than 16 MB"), .systemError = false},
    {.step = WholeFileFailure::Step::read, .text = translatable("RecordFile", "the record file cannot be read"), .systemError = true},
    {.step = WholeFileFailure::Step::write, .text = translatable("RecordFile", "the record file cannot be written"), .systemError = true},
    {.step = WholeFileFailure::Step::interrupted, .text = translatable("RecordFile", "the record file write was interrupted"), .systemError = false},
    {.step = WholeFileFailure::Step::replace, .text = translatable("RecordFile", "the record file cannot be replaced"), .systemError = true},
};

std::string reasonOf(const WholeFileFailure& failure) {
    for (const StepReason& r : kStepReasons) {
        if (r.step == failure.step) return r.systemError ? systemReason(r.text, failure.error) : localised("RecordFile", r.text);
    }
    return {};
}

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

// A name on one line: control characters would break the line structure. A long one is cut
// before the character that passes the limit, so that the file stays valid UTF-8.
std::string oneLine(std::string_view name) {
    if (name.size() > RecordFile::kMaxNameBytes) {
        std::size_t cut = RecordFile::kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name = name.substr(0, cut);
    }
    std::string out(name);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return out;
}

// The name mkstemp gives a fresh file: the record file's, a dot and six letters or digits.
bool temporaryName(std::string_view name) {
    const std::string_view base = RecordFile::kFileName;
    if (name.size() != base.size() + 7 || name.substr(0, base.size()) != base || name[base.size()] != '.') return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::string hexKey(std::uint64_t key) {
    char digits[17] = {};
    auto [end, ec] = std::to_chars(digits, digits + 16, key, 16);
    (void)ec;
    const std::size_t length = static_cast<std::size_t>(end - digits);
    return std::string(16 - length, '0') + std::string(digits, length);
}

}  // namespace

std::map<std::uint64_t, std::uint32_t> RecordFile::allBest() {
    reload(nullptr);
    std::map<std::uint64_t, std::uint32_t> out;
    for (const auto& [key, record] : records_) out.emplace_hint(out.end(), key, record.moves);
    return out;
}

std::uint32_t RecordFile::best(std::uint64_t key) {
    reload(nullptr);
    const auto it = records_.find(key);
    return it == records_.end() ? 0 : it->second.moves;
}

bool RecordFile::store(std::uint64_t key, std::uint32_t moves, std::string_view name, std::string* error) {
    if (moves == 0) return true;
    auto keep = [&] {
        Record& record = records_[key];
        if (record.moves == 0 || moves < record.moves) record.moves = moves;
        record.name = oneLine(name);
        record.stored = ++clock_;
    };
    if (path_.empty()) {
        keep();
        return true;
    }
    return update(keep, error);
}

bool RecordFile::storePending(std::string* error) {
    if (!pending_ || path_.empty()) return true;
    return update([] {}, error);
}

template <class Keep>
bool RecordFile::update(Keep keep, std::string* error) {
    // The whole read-merge-write under the lock: another run's rename between our read and ours
    // would throw its record away.
    pending_ = true;
    const std::filesystem::path folder = path_.parent_path();
    if (!folder.empty() && !makePrivateFolders(folder)) {
        keep();
        if (error) *error = systemReason(translatable("RecordFile", "the record file's folder cannot be made"), errno);
        return false;
    }
    const LockFile lock(folder / kLockName, lockWait);
    if (lock.error() != 0) {
        keep();
        if (error) {
            *error = lock.error() == EWOULDBLOCK ? localised("RecordFile", "the record file is in use by another run of the game")
                                                 : systemReason(translatable("RecordFile", "the record file cannot be locked"), lock.error());
        }
        return false;
    }
    // Read first: a file that is there but unreadable must not be replaced by what memory holds.
    const bool readable = reload(error);
    keep();
    if (!readable) return false;
    removeStaleTemporaries();
    if (!write(error)) return false;
    pending_ = false;
    return true;
}

bool RecordFile::reload(std::string* error) {
    if (path_.empty()) return true;
    // Not through a link, and never waiting on a FIFO: only a regular file of ours is read.
    const WholeFileRead read = readWholeFile(path_, kMaxBytes, "the record file");
    if (read.outcome == WholeFileRead::Outcome::missing) return true;
    if (read.outcome == WholeFileRead::Outcome::failed) {
        if (error) *error = reasonOf(read.failure);
        return false;
    }
    const std::string& text = read.text;

    // The file's order tells which records were stored longest ago; those only memory holds (a
    // store that failed) count as stored after all of the file's, in the order they were.
    Records fromFile;
    std::uint64_t position = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view line = takeFirstLine(rest);
        std::uint64_t key = 0;
        std::uint32_t moves = 0;
        std::string_view name;
        if (line.empty() || line.front() == '#' || !parseLine(line, key, moves, name)) continue;
        Record& record = fromFile[key];
        if (record.moves == 0 || moves < record.moves) {
            record.moves = moves;
            record.name = oneLine(name);
        }
        record.stored = ++position;
    }
    for (auto& [key, record] : records_) {
        const auto it = fromFile.find(key);
        if (it == fromFile.end()) {
            record.stored += position;
            fromFile.emplace(key, std::move(record));
        } else if (record.moves < it->second.moves) {
            it->second.moves = record.moves;
            it->second.name = std::move(record.name);
        }
    }
    records_ = std::move(fromFile);
    clock_ = 0;
    for (const auto& [key, record] : records_) clock_ = std::max(clock_, record.stored);
    return true;
}

void RecordFile::removeStaleTemporaries() const {
    // Called under the lock: no store of this version is writing one now. The age keeps the fresh
    // file of a run that takes no lock.
    const std::filesystem::path folder = path_.parent_path().empty() ? "." : path_.parent_path();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!temporaryName(entry->d_name)) continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        if (now - info.st_mtime < kStaleAfter.count()) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool RecordFile::write(std::string* error) {
    if (path_.empty()) return true;
    struct Line {
        std::uint64_t stored;
        std::uint64_t key;
        std::string text;
    };
    std::vector<Line> lines;
    lines.reserve(records_.size());
    std::uintmax_t size = kHeading.size();
    for (const auto& [key, record] : records_) {
        std::string line = hexKey(key) + ' ' + std::to_string(record.moves);
        if (!record.name.empty()) line += ' ' + record.name;
        line += '\n';
        size += line.size();
        lines.push_back({.stored = record.stored, .key = key, .text = std::move(line)});
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.stored < b.stored; });
    // A file past the limit would be refused by every later run: the oldest records give way.
    std::size_t first = 0;
    for (; size > kMaxBytes && first < lines.size(); ++first) {
        size -= lines[first].text.size();
        records_.erase(lines[first].key);
    }
    std::string text(kHeading);
    text.reserve(static_cast<std::size_t>(size));
    for (std::size_t i = first; i < lines.size(); ++i) text += lines[i].text;

    const WholeFileFailure failure =
        replaceWholeFile(path_, text, {.interruptAfterBytes = interruptAfterBytes, .syncFile = syncFile});
    if (failure.step == WholeFileFailure::Step::none) return true;
    if (error) *error = reasonOf(failure);
    return false;
}
