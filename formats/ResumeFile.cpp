/*
 * Turns a ResumePoint into the text of the resume file and back, and moves that text to and from
 * disk in one piece. The parser takes a text whole or not at all, and the formatter gives an empty
 * text for a point the parser would refuse. Both sides share one table of origin names and the
 * same tests for paths and moves, so a change to the format has to be made in both.
 */
#include "formats/ResumeFile.h"

#include "files/WholeFile.h"

#include <array>
#include <charconv>
#include <system_error>

namespace {

constexpr std::string_view kHeading = "# Scrubbix: where play stopped, to go on from at the next start.\n";
constexpr std::string_view kWhat = "the resume file";

struct FromName {
    ResumePoint::From from;
    std::string_view name;
};
// Read in both directions. An origin without an entry here would be written with no "from" line,
// and the parser would then refuse the file.
constexpr std::array<FromName, 4> kFromNames{{
    {.from = ResumePoint::From::builtIn, .name = "builtIn"},
    {.from = ResumePoint::From::textFile, .name = "textFile"},
    {.from = ResumePoint::From::collection, .name = "collection"},
    {.from = ResumePoint::From::pasted, .name = "pasted"},
}};

bool hasFile(ResumePoint::From from) {
    return from == ResumePoint::From::textFile || from == ResumePoint::From::collection;
}

// Empty passes, as no move need have been made. A line break fails like any other character, which
// keeps the moves on one line.
bool isMoveLetters(std::string_view moves) {
    for (const char c : moves) {
        switch (c) {
        case 'u': case 'd': case 'l': case 'r': case 'U': case 'D': case 'L': case 'R': break;
        default: return false;
        }
    }
    return true;
}

// The whole text has to be the number: "12x" fails because from_chars stops before the end, and a
// value too large for `Number` fails with an error code.
template <typename Number>
bool parseNumber(std::string_view text, Number& value, int base = 10) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

std::string hexKey(std::uint64_t key) {
    std::string text(16, '0');
    // Fills from the right, four bits a step, so leading zeros stay: 0x2F gives fourteen zeros and
    // "2f". The parser insists on all 16 digits.
    for (int i = 15; i >= 0; --i, key >>= 4) text[static_cast<std::size_t>(i)] = "0123456789abcdef"[key & 0xF];
    return text;
}

}  // namespace

std::optional<ResumePoint> parseResumePoint(std::string_view text) {
    ResumePoint point;
    // One bit for each item met, gathered in `seen`: after "from" and "level" it holds 1 + 4 = 5.
    enum Seen : unsigned { from = 1, path = 2, level = 4, key = 8, moves = 16, pasted = 32 };
    unsigned seen = 0;
    auto once = [&seen](Seen item) {
        if (seen & item) return false;
        seen |= item;
        return true;
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without this, "moves UUL" cut to "moves UU" would pass as a shorter game.
        if (end == std::string_view::npos) return std::nullopt;  // a cut file
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line.empty() || line.front() == '#') continue;
        // Only the first blank splits, so a path keeps its own blanks. A line with no blank is all
        // name with an empty value.
        const std::size_t blank = line.find(' ');
        const std::string_view name = line.substr(0, blank);
        const std::string_view value = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
        if (name == "from") {
            if (!once(from)) return std::nullopt;
            bool known = false;
            for (const FromName& entry : kFromNames) {
                if (entry.name == value) {
                    point.from = entry.from;
                    known = true;
                }
            }
            if (!known) return std::nullopt;
        } else if (name == "path") {
            if (!once(path) || value.empty()) return std::nullopt;
            point.path = std::string(value);
        } else if (name == "level") {
            if (!once(level) || !parseNumber(value, point.level)) return std::nullopt;
        } else if (name == "key") {
            if (!once(key) || value.size() != 16 || !parseNumber(value, point.key, 16)) return std::nullopt;
            // from_chars also reads upper-case digits, which formatResumePoint never writes.
            for (const char c : value) {
                if (c >= 'A' && c <= 'F') return std::nullopt;
            }
        } else if (name == "moves") {
            if (!once(moves) || !isMoveLetters(value)) return std::nullopt;
            point.moves = std::string(value);
        } else if (name == "text") {
            std::size_t bytes = 0;
            // This item's own line is already taken off `text`, so what remains is exactly the
            // pasted part: "text 5" with four bytes left is refused.
            if (!once(pasted) || !parseNumber(value, bytes) || bytes != text.size()) return std::nullopt;
            point.pastedText = std::string(text);
            // Ends the loop, so that lines of the pasted text are not read as items.
            text = {};
        } else {
            return std::nullopt;
        }
    }
    if ((seen & (from | level | key)) != (from | level | key)) return std::nullopt;
    // A path has to be there exactly when the origin has a file: "builtIn" with a path is refused
    // just as "textFile" without one.
    if (hasFile(point.from) != ((seen & path) != 0)) return std::nullopt;
    if ((point.from == ResumePoint::From::pasted) != ((seen & pasted) != 0)) return std::nullopt;
    return point;
}

std::string formatResumePoint(const ResumePoint& point) {
    if (point.path.find('\n') != std::string::npos || !isMoveLetters(point.moves)) return {};
    // Equal means a contradiction: a file origin with no path, or another origin with one.
    if (hasFile(point.from) == point.path.empty()) return {};
    std::string text(kHeading);
    for (const FromName& entry : kFromNames) {
        if (entry.from == point.from) text.append("from ").append(entry.name).append("\n");
    }
    if (hasFile(point.from)) text.append("path ").append(point.path).append("\n");
    text.append("level ").append(std::to_string(point.level)).append("\n");
    text.append("key ").append(hexKey(point.key)).append("\n");
    text.append("moves ").append(point.moves).append("\n");
    // Has to come last: the byte count, not a line end, marks where the pasted text stops.
    if (point.from == ResumePoint::From::pasted)
        text.append("text ").append(std::to_string(point.pastedText.size())).append("\n").append(point.pastedText);
    return text;
}

std::optional<ResumePoint> readResumeFile(const std::filesystem::path& path) {
    const WholeFileRead read = readWholeFile(path, kMaxResumeBytes, kWhat);
    if (read.outcome != WholeFileRead::Outcome::read) return std::nullopt;
    return parseResumePoint(read.text);
}

bool writeResumeFile(const std::filesystem::path& path, const std::optional<ResumePoint>& point, std::string* error) {
    const std::string text = point ? formatResumePoint(*point) : std::string{};
    // The limit is the reader's own, as a larger file would be written but never read back.
    if (text.empty() || text.size() > kMaxResumeBytes) {
        std::error_code ignored;
        // An earlier position must not stay behind and be resumed in place of the one that could
        // not be written.
        std::filesystem::remove(path, ignored);
        return point == std::nullopt;
    }
    return replaceWholeFile(path, text, kWhat, error);
}
