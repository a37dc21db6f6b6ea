#include "formats/SolutionFile.h"

#include "core/rules/MoveNotation.h"
#include "files/FileLock.h"
#include "files/PrivateFolders.h"
#include "files/WholeFile.h"

#include <cerrno>
#include <optional>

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

void mergeByPushes(SolutionFile::Solutions& into, SolutionKey key, std::string_view moves) {
    std::string& kept = into[key];
    const std::size_t pushes = pushesOf(moves), keptPushes = pushesOf(kept);
    if (kept.empty() || pushes < keptPushes || (pushes == keptPushes && moves.size() < kept.size()))
        kept = std::string(moves);
}

void appendLine(std::string& text, SolutionKey key, const std::string& moves) {
    text += keyText(key);
    text += ' ';
    text += moves;
    text += '\n';
}

}  // namespace

std::size_t pushesOf(std::string_view moves) {
    std::size_t pushes = 0;
    for (const char c : moves) pushes += c >= 'A' && c <= 'Z' ? 1 : 0;
    return pushes;
}

void parseSolutions(std::string_view text, SolutionFile::Solutions& into) {
    SolutionFile::Solutions ignored;
    parseSolutions(text, into, ignored);
}

void parseSolutions(std::string_view text, SolutionFile::Solutions& into, SolutionFile::Solutions& byPushes) {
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
        if (key && isWrittenMoves(moves)) {
            merge(into, *key, moves);
            mergeByPushes(byPushes, *key, moves);
        }
    }
}

std::string formatSolutions(const SolutionFile::Solutions& solutions) { return formatSolutions(solutions, {}); }

std::string formatSolutions(const SolutionFile::Solutions& solutions, const SolutionFile::Solutions& byPushes) {
    std::string text(kHeading);
    for (const auto& [key, moves] : solutions) {
        if (moves.empty()) continue;
        appendLine(text, key, moves);
        const auto other = byPushes.find(key);
        if (other != byPushes.end() && !other->second.empty() && other->second != moves) appendLine(text, key, other->second);
    }
    return text;
}

std::optional<std::string> SolutionFile::find(SolutionKey key) {
    reload(nullptr);
    const auto it = solutions_.find(key);
    if (it == solutions_.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::optional<std::string> SolutionFile::findByPushes(SolutionKey key) {
    reload(nullptr);
    const auto it = byPushes_.find(key);
    if (it == byPushes_.end() || it->second.empty()) return std::nullopt;
    return it->second;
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
        merge(solutions_, key, letters);
        mergeByPushes(byPushes_, key, letters);
        return true;
    }
    // The whole read-merge-write under the lock: another run's rename between our read and ours
    // would throw away what it kept.
    const std::filesystem::path folder = path_.parent_path();
    std::optional<LockFile> lock;
    if (folder.empty() || makePrivateFolders(folder)) lock.emplace(folder / kLockName, lockWait);
    if (!lock || lock->error() != 0) {
        merge(solutions_, key, letters);
        mergeByPushes(byPushes_, key, letters);
        if (error) *error = !lock ? "the solution file's folder cannot be made"
                                  : lock->error() == EWOULDBLOCK ? "the solution file is in use by another run of the game"
                                                                 : "the solution file cannot be locked";
        return false;
    }
    // Read first: a file that is there but unreadable must not be replaced by what memory holds.
    const bool readable = reload(error);
    merge(solutions_, key, letters);
    mergeByPushes(byPushes_, key, letters);
    if (!readable) return false;
    return replaceWholeFile(path_, formatSolutions(solutions_, byPushes_), kWhat, error, interruptAfterBytes);
}

bool SolutionFile::reload(std::string* error) {
    if (path_.empty()) return true;
    const WholeFileRead read = readWholeFile(path_, kMaxBytes, kWhat);
    if (read.outcome == WholeFileRead::Outcome::failed) {
        if (error) *error = read.reason;
        return false;
    }
    parseSolutions(read.text, solutions_, byPushes_);
    return true;
}
