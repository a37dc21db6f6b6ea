#include "formats/SolutionFile.h"

#include "core/rules/MoveNotation.h"
#include "files/FileLock.h"
#include "files/PrivateFolders.h"
#include "files/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include <charconv>

namespace {

constexpr std::string_view kHeading =
    "# Scrubbix kept solutions: [level/]content key, the moves of the best completion.\n";
constexpr std::string_view kWhat = "the solution file";
constexpr std::uint16_t kLastBuiltIn = 50;

bool isMoveLetter(char c) {
    switch (c) {
    case 'u': case 'd': case 'l': case 'r': case 'U': case 'D': case 'L': case 'R': return true;
    default: return false;
    }
}

// Letters only, as the file writes them: whitespace inside would split the line's fields.
bool isWrittenMoves(std::string_view moves) {
    if (moves.empty()) return false;
    for (const char c : moves) {
        if (!isMoveLetter(c)) return false;
    }
    return true;
}

std::optional<SolutionKey> parseKey(std::string_view text) {
    SolutionKey key;
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view level = text.substr(0, slash);
        if (level.empty() || level.size() > 2 || level.front() == '0') return std::nullopt;
        auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), key.builtInLevel);
        if (error != std::errc() || end != level.data() + level.size() || key.builtInLevel > kLastBuiltIn)
            return std::nullopt;
        text.remove_prefix(slash + 1);
    }
    if (text.size() != 16) return std::nullopt;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + 16, key.content, 16);
    return key;
}

std::string keyText(SolutionKey key) {
    char digits[16] = {};
    auto [end, ec] = std::to_chars(digits, digits + 16, key.content, 16);
    (void)ec;
    const std::size_t length = static_cast<std::size_t>(end - digits);
    std::string text = key.builtInLevel != 0 ? std::to_string(key.builtInLevel) + "/" : std::string{};
    return text + std::string(16 - length, '0') + std::string(digits, length);
}

// The shorter solution stays: a best only ever gets better.
void merge(SolutionFile::Solutions& into, SolutionKey key, std::string_view moves) {
    std::string& kept = into[key];
    if (kept.empty() || moves.size() < kept.size()) kept = std::string(moves);
}

// The fewer pushes, then the fewer moves; any solution over none.
bool fewerPushes(std::string_view moves, std::string_view than) {
    if (than.empty()) return !moves.empty();
    const std::size_t pushes = pushesOf(moves), thanPushes = pushesOf(than);
    return pushes < thanPushes || (pushes == thanPushes && moves.size() < than.size());
}

// Calls `take(key, moves)` for each line that parses, in the file's order.
template <class Take>
void forEachLine(std::string_view text, Take take) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) continue;
        const auto key = parseKey(line.substr(0, blank));
        const std::string_view moves = line.substr(blank + 1);
        if (key && isWrittenMoves(moves)) take(*key, moves);
    }
}

}  // namespace

std::size_t pushesOf(std::string_view moves) {
    std::size_t pushes = 0;
    for (const char c : moves) pushes += c >= 'A' && c <= 'Z' ? 1 : 0;
    return pushes;
}

void parseSolutions(std::string_view text, SolutionFile::Solutions& into) {
    forEachLine(text, [&](SolutionKey key, std::string_view moves) { merge(into, key, moves); });
}

std::string formatSolutions(const SolutionFile::Solutions& solutions) {
    std::string text(kHeading);
    for (const auto& [key, moves] : solutions) {
        if (moves.empty()) continue;
        text += keyText(key);
        text += ' ';
        text += moves;
        text += '\n';
    }
    return text;
}

std::optional<std::string> SolutionFile::find(SolutionKey key) {
    reload(nullptr);
    const auto it = solutions_.find(key);
    if (it == solutions_.end() || it->second.moves.empty()) return std::nullopt;
    return it->second.moves;
}

std::optional<std::string> SolutionFile::findByPushes(SolutionKey key) {
    reload(nullptr);
    const auto it = solutions_.find(key);
    if (it == solutions_.end() || it->second.moves.empty()) return std::nullopt;
    return it->second.byPushes.empty() ? it->second.moves : it->second.byPushes;
}

void SolutionFile::merge(Kept& kept, std::string_view moves) {
    std::string fewest = kept.byPushes.empty() ? kept.moves : kept.byPushes;
    if (fewerPushes(moves, fewest)) fewest = std::string(moves);
    if (kept.moves.empty() || moves.size() < kept.moves.size()) kept.moves = std::string(moves);
    kept.byPushes = fewest == kept.moves ? std::string() : std::move(fewest);
}

void SolutionFile::remember(SolutionKey key, const std::string& letters) {
    Kept& kept = solutions_[key];
    merge(kept, letters);
    kept.kept = ++clock_;
}

SolutionFile::Solutions SolutionFile::all() {
    reload(nullptr);
    Solutions all;
    for (const auto& [key, kept] : solutions_) {
        if (!kept.moves.empty()) all.emplace(key, kept.moves);
    }
    return all;
}

bool SolutionFile::keep(SolutionKey key, std::string_view moves, std::string* error) {
    // Kept as the file writes it: letters only, so a solution wrapped over lines still keeps.
    std::string letters;
    const auto parsed = parseNotation(moves);
    if (parsed) {
        for (const NotedMove move : *parsed) letters += moveLetter(move);
    }
    if (letters.empty() || (key.builtInLevel > kLastBuiltIn)) {
        if (error) *error = "no solution to keep";
        return false;
    }
    if (path_.empty()) {
        remember(key, letters);
        return true;
    }
    return update([&] { remember(key, letters); }, error);
}

bool SolutionFile::writePending(std::string* error) {
    if (!pending_ || path_.empty()) return true;
    return update([] {}, error);
}

template <class Add>
bool SolutionFile::update(Add add, std::string* error) {
    // The whole read-merge-write under the lock: another run's rename between our read and ours
    // would throw away what it kept.
    const std::filesystem::path folder = path_.parent_path();
    std::optional<LockFile> lock;
    if (folder.empty() || makePrivateFolders(folder)) lock.emplace(folder / kLockName, lockWait);
    if (!lock || lock->error() != 0) {
        add();
        pending_ = true;
        if (error) *error = !lock ? "the solution file's folder cannot be made"
                                  : lock->error() == EWOULDBLOCK ? "the solution file is in use by another run of the game"
                                                                 : "the solution file cannot be locked";
        return false;
    }
    // Read first: a file that is there but unreadable must not be replaced by what memory holds.
    const bool readable = reload(error);
    add();
    pending_ = true;
    if (!readable) return false;
    removeStaleTemporaries(path_, kStaleAfter);
    if (!write(error)) return false;
    pending_ = false;
    return true;
}

bool SolutionFile::write(std::string* error) {
    std::vector<std::pair<std::uint64_t, SolutionKey>> order;
    order.reserve(solutions_.size());
    std::uintmax_t size = kHeading.size();
    auto lineBytes = [](SolutionKey key, const Kept& kept) {
        std::uintmax_t bytes = keyText(key).size() + kept.moves.size() + 2;
        if (!kept.byPushes.empty()) bytes += keyText(key).size() + kept.byPushes.size() + 2;
        return bytes;
    };
    for (const auto& [key, kept] : solutions_) {
        if (kept.moves.empty()) continue;
        order.emplace_back(kept.kept, key);
        size += lineBytes(key, kept);
    }
    std::sort(order.begin(), order.end());
    // A file past the limit would be refused by every later run: the oldest solutions give way.
    std::size_t first = 0;
    for (; size > kMaxBytes && first < order.size(); ++first) {
        const auto it = solutions_.find(order[first].second);
        size -= lineBytes(it->first, it->second);
        solutions_.erase(it);
    }
    std::string text(kHeading);
    text.reserve(static_cast<std::size_t>(size));
    for (std::size_t i = first; i < order.size(); ++i) {
        const SolutionKey key = order[i].second;
        const Kept& kept = solutions_[key];
        for (const std::string* moves : {&kept.moves, &kept.byPushes}) {
            if (moves->empty()) continue;
            text += keyText(key);
            text += ' ';
            text += *moves;
            text += '\n';
        }
    }
    return replaceWholeFile(path_, text, kWhat, error, interruptAfterBytes);
}

bool SolutionFile::reload(std::string* error) {
    if (path_.empty()) return true;
    const WholeFileRead read = readWholeFile(path_, kMaxBytes, kWhat);
    if (read.outcome == WholeFileRead::Outcome::failed) {
        if (error) *error = read.reason;
        return false;
    }
    // The file's order tells which were kept longest ago; those only memory holds (a keep that
    // failed) count as kept after all of the file's, in the order they were.
    std::map<SolutionKey, Kept> fromFile;
    std::uint64_t position = 0;
    forEachLine(read.text, [&](SolutionKey key, std::string_view moves) {
        Kept& kept = fromFile[key];
        merge(kept, moves);
        kept.kept = ++position;
    });
    for (auto& [key, kept] : solutions_) {
        const auto it = fromFile.find(key);
        if (it == fromFile.end()) {
            kept.kept += position;
            fromFile.emplace(key, std::move(kept));
            continue;
        }
        if (!kept.byPushes.empty()) merge(it->second, kept.byPushes);
        merge(it->second, kept.moves);
    }
    solutions_ = std::move(fromFile);
    clock_ = 0;
    for (const auto& [key, kept] : solutions_) clock_ = std::max(clock_, kept.kept);
    return true;
}
