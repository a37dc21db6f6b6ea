/*
 * Stores named positions of levels as lines of one text file and reads them back. The methods add,
 * rename and remove hand a small edit to change, which takes the lock, reloads, applies the edit
 * to a copy, formats it, replaces the file and only then adopts the copy as snapshots_. Lookups
 * through of reread the file first. Parsing and formatting share the same checks on size, path and
 * name, with snapshotName defining the one accepted form of a name, so a line written here parses
 * again. With an empty path the edits act on snapshots_ alone.
 */
#include "formats/SnapshotFile.h"

#include "core/rules/CellArray.h"
#include "core/text/TextLines.h"
#include "files/FileLock.h"
#include "files/PrivateFolders.h"
#include "files/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr std::string_view kHeading =
    "# Scrubbix snapshots: level key, taken (ms), moves, pushes, size, figure, squares, moves from the start, name.\n";
constexpr std::string_view kWhat = "the snapshot file";
// A character's position is its value: '0' is 0, 'a' is 10, 'v' is 31. The first sixteen also
// serve as the hex digits of the level key.
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuv";

bool isMoveLetter(char c) {
    switch (c) {
    case 'u': case 'd': case 'l': case 'r': case 'U': case 'D': case 'L': case 'R': return true;
    default: return false;
    }
}

// The next field up to a blank (or the line's end), which is taken off `line`.
std::string_view field(std::string_view& line) {
    // At the last field no blank is found, so substr takes the rest and `line` becomes empty;
    // later calls then return empty fields. Two blanks in a row give an empty field as well.
    const std::size_t blank = line.find(' ');
    const std::string_view out = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    return out;
}

// True only when the whole text is one number that fits Number: from_chars reports overflow, and
// `end` shows up trailing characters. A decimal such as 07 is refused, so each value has one
// spelling; hex keys may start with zeros because they are padded.
template <typename Number>
bool number(std::string_view text, Number& value, int base = 10) {
    if (text.empty() || (base == 10 && text.size() > 1 && text.front() == '0')) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first `between`; a second one stays in the latter half and makes number fail, so
// 3x4x5 is refused.
template <typename Number>
bool pair(std::string_view text, char between, Number& first, Number& second) {
    const std::size_t at = text.find(between);
    return at != std::string_view::npos && number(text.substr(0, at), first) && number(text.substr(at + 1), second);
}

// rows is widened before the product, so two 16-bit sizes cannot overflow it. The player's row and
// column count from zero.
bool validSize(const Snapshot& s) {
    const std::size_t count = static_cast<std::size_t>(s.rows) * s.columns;
    return s.rows > 0 && s.columns > 0 && count <= kMaxCells && s.squares.size() == count && s.playerRow < s.rows &&
           s.playerCol < s.columns;
}

bool validPath(std::string_view path) { return std::all_of(path.begin(), path.end(), isMoveLetter); }

std::optional<Snapshot> parseLine(std::string_view line) {
    Snapshot s;
    const std::string_view key = field(line);
    if (key.size() != 16 || key.find_first_not_of("0123456789abcdef") != std::string_view::npos ||
        !number(key, s.level, 16))
        return std::nullopt;
    // The order of these tests is the order of the fields: || runs left to right, and field takes
    // the next one off `line` at each call.
    if (!number(field(line), s.taken) || !number(field(line), s.moves) || !number(field(line), s.pushes)) return std::nullopt;
    if (!pair(field(line), 'x', s.rows, s.columns) || !pair(field(line), ',', s.playerRow, s.playerCol)) return std::nullopt;
    const std::string_view squares = field(line);
    // Checked before anything is allocated: a line cannot ask for more than it holds.
    if (squares.size() != static_cast<std::size_t>(s.rows) * s.columns) return std::nullopt;
    s.squares.reserve(squares.size());
    for (const char c : squares) {
        const std::size_t value = kDigits.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        s.squares.push_back(static_cast<std::uint8_t>(value));
    }
    // The length check above lets 0x5 with an empty squares field through, as both sides are 0;
    // validSize refuses it here.
    if (!validSize(s)) return std::nullopt;
    const std::string_view path = field(line);
    if (path.empty() || (path != "-" && !validPath(path))) return std::nullopt;
    if (path != "-") s.path = std::string(path);
    // What is left is the name, blanks included; it is accepted only if snapshotName would leave
    // it unchanged.
    s.name = std::string(line);
    if (s.name != snapshotName(s.name)) return std::nullopt;
    return s;
}

bool sameSnapshot(const Snapshot& a, std::uint64_t level, std::uint64_t taken) {
    return a.level == level && a.taken == taken;
}

}  // namespace

// Trims after cutting, so a blank laid bare by the cut goes too and a second pass changes nothing.
// The comparisons in parseLine and formatSnapshots rely on that.
std::string snapshotName(std::string_view name) {
    std::string out;
    for (const char c : name) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
    if (out.size() > SnapshotFile::kMaxNameBytes) {
        // Steps back over UTF-8 continuation bytes: with a three-byte character at bytes 199 to
        // 201, out[200] is one and out[199] is not, so 199 bytes stay.
        std::size_t cut = SnapshotFile::kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    out.erase(0, first);
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

std::vector<Snapshot> parseSnapshots(std::string_view text) {
    std::vector<Snapshot> out;
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
    while (!text.empty()) {
        std::string_view line = takeFirstLine(text);
        if (line.empty() || line.front() == '#') continue;
        auto snapshot = parseLine(line);
        // The first line for a level and time wins. Only parsed lines enter `seen`, so a broken
        // line cannot shut out a good one after it.
        if (snapshot && seen.insert({snapshot->level, snapshot->taken}).second) out.push_back(std::move(*snapshot));
    }
    return out;
}

std::string formatSnapshots(const std::vector<Snapshot>& snapshots) {
    std::string text(kHeading);
    for (const Snapshot& s : snapshots) {
        if (!validSize(s) || !validPath(s.path) || s.name != snapshotName(s.name)) continue;
        // A larger word has no character in kDigits, and the lookup below would run past its end.
        if (std::any_of(s.squares.begin(), s.squares.end(), [](std::uint8_t w) { return w >= kDigits.size(); })) continue;
        char key[17] = {};
        std::uint64_t k = s.level;
        // Fills from the right, four bits at a time, so leading zeros are written too: 0x2f gives
        // fourteen zeros, then 2f.
        for (int i = 15; i >= 0; --i, k >>= 4) key[i] = kDigits[k & 0xF];
        text.append(key, 16);
        text += ' ' + std::to_string(s.taken) + ' ' + std::to_string(s.moves) + ' ' + std::to_string(s.pushes) + ' ' +
                std::to_string(s.rows) + 'x' + std::to_string(s.columns) + ' ' + std::to_string(s.playerRow) + ',' +
                std::to_string(s.playerCol) + ' ';
        for (const std::uint8_t word : s.squares) text += kDigits[word];
        text += ' ';
        // An empty path would put two blanks in a row, which parseLine refuses as an empty field.
        text += s.path.empty() ? std::string("-") : s.path;
        text += ' ';
        text += s.name;
        text += '\n';
    }
    return text;
}

std::vector<Snapshot> SnapshotFile::of(std::uint64_t level) {
    // A failed read is not reported; the answer then comes from what memory already held.
    reload(nullptr);
    std::vector<Snapshot> out;
    for (const Snapshot& s : snapshots_) {
        if (s.level == level) out.push_back(s);
    }
    std::stable_sort(out.begin(), out.end(), [](const Snapshot& a, const Snapshot& b) { return a.taken < b.taken; });
    return out;
}

bool SnapshotFile::add(Snapshot snapshot, std::string* error) {
    snapshot.name = snapshotName(snapshot.name);
    return change(
        [&snapshot](std::vector<Snapshot>& all) {
            // Runs on the list just reread, so it also sees other runs' snapshots. If 1000 and
            // 1001 are taken for this level, 1000 becomes 1002; each step scans the whole list
            // again, so its order does not matter.
            while (std::any_of(all.begin(), all.end(), [&](const Snapshot& s) { return sameSnapshot(s, snapshot.level, snapshot.taken); }))
                ++snapshot.taken;
            all.push_back(std::move(snapshot));
        },
        error);
}

// A level and time that match nothing leave the list as it was; the file is still rewritten and
// that counts as success.
bool SnapshotFile::rename(std::uint64_t level, std::uint64_t taken, std::string_view name, std::string* error) {
    const std::string oneLine = snapshotName(name);
    return change(
        [&](std::vector<Snapshot>& all) {
            for (Snapshot& s : all) {
                if (sameSnapshot(s, level, taken)) s.name = oneLine;
            }
        },
        error);
}

bool SnapshotFile::remove(std::uint64_t level, std::uint64_t taken, std::string* error) {
    return change(
        [&](std::vector<Snapshot>& all) {
            std::erase_if(all, [&](const Snapshot& s) { return sameSnapshot(s, level, taken); });
        },
        error);
}

template <typename Change>
bool SnapshotFile::change(Change&& apply, std::string* error) {
    if (path_.empty()) {
        apply(snapshots_);
        return true;
    }
    // Read, change and write under the lock: another run's write between ours would be lost.
    const std::filesystem::path folder = path_.parent_path();
    // Lives until the function returns, so the reload and the replacement fall under one lock. A
    // bare file name has an empty parent, and no folder is made for it.
    std::optional<LockFile> lock;
    if (folder.empty() || makePrivateFolders(folder)) lock.emplace(folder / kLockName, lockWait);
    if (!lock || lock->error() != 0) {
        if (error) *error = !lock ? "the snapshot file's folder cannot be made"
                            : lock->error() == EWOULDBLOCK ? "the snapshot file is in use by another run of the game"
                                                           : "the snapshot file cannot be locked";
        return false;
    }
    // A file that is there but cannot be read is never replaced by what memory holds.
    if (!reload(error)) return false;
    // Edits go to a copy, so a refused size or a failed write leaves snapshots_ as the file has
    // it.
    std::vector<Snapshot> changed = snapshots_;
    apply(changed);
    const std::string text = formatSnapshots(changed);
    if (text.size() > kMaxBytes) {
        if (error) *error = "the snapshot file would grow too large";
        return false;
    }
    if (!replaceWholeFile(path_, text, kWhat, error)) return false;
    snapshots_ = std::move(changed);
    return true;
}

bool SnapshotFile::reload(std::string* error) {
    if (path_.empty()) return true;
    const WholeFileRead read = readWholeFile(path_, kMaxBytes, kWhat);
    if (read.outcome == WholeFileRead::Outcome::failed) {
        if (error) *error = read.reason;
        return false;
    }
    // Replaces memory instead of merging, so a snapshot another run removed disappears here too.
    snapshots_ = parseSnapshots(read.text);
    return true;
}
