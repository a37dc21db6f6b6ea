#include "formats/SolutionFile.h"

#include "core/rules/MoveNotation.h"
#include "core/text/Localised.h"
#include "core/text/TextLines.h"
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

// The reasons the whole-file reader and writer give for this file, before the system's own text.
constexpr const char* kFileReasons[] = {
    translatable("SolutionFile", "the solution file cannot be opened"),
    translatable("SolutionFile", "the solution file is not a regular file"),
    translatable("SolutionFile", "the solution file is larger than 16 MB"),
    translatable("SolutionFile", "the solution file cannot be read"),
    translatable("SolutionFile", "the solution file cannot be written"),
    translatable("SolutionFile", "the solution file cannot be replaced"),
    translatable("SolutionFile", "the solution file write was interrupted"),
};

// `reason` in the player's language: its own words translated, the system's text after them as it is.
void localiseReason(std::string* reason) {
    if (reason == nullptr) return;
    const std::size_t colon = reason->find(": ");
    const std::string head = reason->substr(0, colon);
    for (const char* english : kFileReasons) {
        if (head == english) {
            *reason = localised("SolutionFile", english) + (colon == std::string::npos ? "" : reason->substr(colon));
            return;
        }
    }
}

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

bool fewerPushes(std::string_view moves, const std::string& kept) {
    const std::size_t pushes = pushesOf(moves), keptPushes = pushesOf(kept);
    return kept.empty() || pushes < keptPushes || (pushes == keptPushes && moves.size() < kept.size());
}

void mergeByPushes(SolutionFile::Solutions& into, SolutionKey key, std::string_view moves) {
    std::string& kept = into[key];
    if (fewerPushes(moves, kept)) kept = std::string(moves);
}

void appendLine(std::string& text, SolutionKey key, const std::string& moves) {
    text += keyText(key);
    text += ' ';
    text += moves;
    text += '\n';
}

// Calls `take(key, moves)` for each line that parses, in the file's order.
template <class Take>
void forEachLine(std::string_view text, Take take) {
    while (!text.empty()) {
        std::string_view line = takeFirstLine(text);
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

void parseSolutions(std::string_view text, SolutionFile::Solutions& into, SolutionFile::Solutions& byPushes) {
    forEachLine(text, [&](SolutionKey key, std::string_view moves) {
        merge(into, key, moves);
        mergeByPushes(byPushes, key, moves);
    });
}

std::string formatSolutions(const SolutionFile::Solutions& solutions) {
    std::string text(kHeading);
    for (const auto& [key, moves] : solutions) {
        if (!moves.empty()) appendLine(text, key, moves);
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
    if (it == solutions_.end() || it->second.byPushes.empty()) return std::nullopt;
    return it->second.byPushes;
}

void SolutionFile::remember(SolutionKey key, const std::string& letters) {
    Kept& kept = solutions_[key];
    if (kept.moves.empty() || letters.size() < kept.moves.size()) kept.moves = letters;
    if (fewerPushes(letters, kept.byPushes)) kept.byPushes = letters;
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
        if (error) {
            *error = !lock                           ? localised("SolutionFile", "the solution file's folder cannot be made")
                     : lock->error() == EWOULDBLOCK ? localised("SolutionFile", "the solution file is in use by another run of the game")
                                                    : localised("SolutionFile", "the solution file cannot be locked");
        }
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
    // A level's lines: its best by moves, and its best by pushes where that is another solution.
    auto bytesOf = [](SolutionKey key, const Kept& kept) {
        const std::size_t line = keyText(key).size() + 2;
        return line + kept.moves.size() + (kept.byPushes.empty() || kept.byPushes == kept.moves ? 0 : line + kept.byPushes.size());
    };
    for (const auto& [key, kept] : solutions_) {
        if (kept.moves.empty()) continue;
        order.emplace_back(kept.kept, key);
        size += bytesOf(key, kept);
    }
    std::sort(order.begin(), order.end());
    // A file past the limit would be refused by every later run: the oldest solutions give way.
    std::size_t first = 0;
    for (; size > kMaxBytes && first < order.size(); ++first) {
        const auto it = solutions_.find(order[first].second);
        size -= bytesOf(it->first, it->second);
        solutions_.erase(it);
    }
    std::string text(kHeading);
    text.reserve(static_cast<std::size_t>(size));
    for (std::size_t i = first; i < order.size(); ++i) {
        const SolutionKey key = order[i].second;
        const Kept& kept = solutions_[key];
        appendLine(text, key, kept.moves);
        if (!kept.byPushes.empty() && kept.byPushes != kept.moves) appendLine(text, key, kept.byPushes);
    }
    if (replaceWholeFile(path_, text, kWhat, error, interruptAfterBytes)) return true;
    localiseReason(error);
    return false;
}

bool SolutionFile::reload(std::string* error) {
    if (path_.empty()) return true;
    const WholeFileRead read = readWholeFile(path_, kMaxBytes, kWhat);
    if (read.outcome == WholeFileRead::Outcome::failed) {
        if (error) {
            *error = read.reason;
            localiseReason(error);
        }
        return false;
    }
    // The file's order tells which were kept longest ago; those only memory holds (a keep that
    // failed) count as kept after all of the file's, in the order they were.
    std::map<SolutionKey, Kept> fromFile;
    std::uint64_t position = 0;
    forEachLine(read.text, [&](SolutionKey key, std::string_view moves) {
        Kept& kept = fromFile[key];
        if (kept.moves.empty() || moves.size() < kept.moves.size()) kept.moves = std::string(moves);
        if (fewerPushes(moves, kept.byPushes)) kept.byPushes = std::string(moves);
        kept.kept = ++position;
    });
    for (auto& [key, kept] : solutions_) {
        const auto it = fromFile.find(key);
        if (it == fromFile.end()) {
            kept.kept += position;
            fromFile.emplace(key, std::move(kept));
        } else {
            if (!kept.moves.empty() && kept.moves.size() < it->second.moves.size()) it->second.moves = kept.moves;
            if (!kept.byPushes.empty() && fewerPushes(kept.byPushes, it->second.byPushes)) it->second.byPushes = kept.byPushes;
        }
    }
    solutions_ = std::move(fromFile);
    clock_ = 0;
    for (const auto& [key, kept] : solutions_) clock_ = std::max(clock_, kept.kept);
    return true;
}
