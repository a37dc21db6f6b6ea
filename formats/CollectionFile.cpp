#include "formats/CollectionFile.h"

#include "core/rules/CellWords.h"
#include "core/text/Localised.h"
#include "files/RegularFile.h"
#include "formats/LevelRows.h"
#include "formats/StoredSolution.h"
#include "formats/XmlCollection.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace {

// A bare line may title the level below it; an "other" line names nothing, but like all words it
// separates boards and ends a stored solution.
enum class LineKind { blank, board, title, comment, heading, moves, bare, other };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Only `s` is lowered, so `prefix` must be given in lower case or it cannot match.
bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

constexpr std::string_view kTitleKey = "title:";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Squares, floor, counts before a letter and row ends, drawing at least one square.
bool drawsRows(std::string_view line) {
    // Stays false for a line of floor alone, so "---" is no board. In "10#" the 1 passes because a
    // digit follows and the 0 because a square does.
    bool draws = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isSquareLetter(c)) draws = true;
        else if (isDigit(c)) {
            // A count repeats the letter after it; "1.5" or "Level 2" are words.
            if (i + 1 == line.size() || !(isDigit(line[i + 1]) || isSquareLetter(line[i + 1]) || isFloorLetter(line[i + 1])))
                return false;
        } else if (!isFloorLetter(c) && c != '|') return false;
    }
    return draws;
}

// A row that draws, with a character in it that draws nothing: a control character among squares,
// or a stray byte or two between walls at both ends ("### Level 1 ###" is words). It stays with
// its level, whose reason then names it.
bool isFaultyRow(std::string_view line) {
    constexpr std::size_t kStrayBytes = 2;
    bool square = false, control = false;
    std::size_t stray = 0;
    for (char c : line) {
        square = square || isSquareLetter(c);
        control = control || (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
        stray += !isSquareLetter(c) && !isFloorLetter(c) && !isDigit(c) && c != '|';
    }
    const std::string_view t = trimmed(line);
    const bool walled = t.size() >= 2 && t.front() == '#' && t.back() == '#';
    // "#@ x$.#" has one stray byte between walls and stays a row; "### Level 1 ###" has five and
    // becomes text. A control character needs no walls around it.
    return square && (control || (walled && stray <= kStrayBytes));
}

// "Author:", "Comment:" and other single-word keys.
bool isKeyed(std::string_view t) {
    // The colon must end the first word: "Author: me" is keyed, while "Level one: easy" stops at
    // the space and is not.
    if (t.empty() || !std::isalpha(static_cast<unsigned char>(t.front()))) return false;
    for (char c : t) {
        if (c == ':') return true;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return false;
}

// The order of the tests decides. "Title:" and "Solution:" would also pass as keyed lines, and a
// line of moves would pass as bare text and could title a level, so each is asked about before the
// wider kind.
LineKind classify(std::string_view line) {
    if (drawsRows(line) || isFaultyRow(line)) return LineKind::board;
    const std::string_view t = trimmed(line);
    if (t.empty()) return LineKind::blank;
    if (t.front() == ';') return LineKind::comment;
    if (startsWithIgnoringCase(t, kTitleKey)) return LineKind::title;
    if (startsWithIgnoringCase(t, "solution")) return LineKind::heading;
    if (isMovesLine(t)) return LineKind::moves;
    if (isKeyed(t)) return LineKind::other;
    // Bytes from 0x80 up count as letters, so a title in UTF-8 is a word too, while a ruler such
    // as "====" cannot become a title.
    const bool word = std::any_of(t.begin(), t.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
    return word ? LineKind::bare : LineKind::other;
}

// The next line of `text` without its end (LF, CR LF or CR) or trailing blanks, which draw nothing.
bool nextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        line = text;
        text = {};
    } else {
        line = text.substr(0, end);
        // CR LF must go as one end: in "a\r\nb" the end is at 1 and 3 bytes are removed, leaving
        // "b". Taken as two ends it would put a blank line after each row and split every level
        // into single rows.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return true;
}

// What names a level: its "Title:" line, a bare line of text right above it, its first comment.
struct Naming {
    // Views into the text being read, not copies.
    std::optional<std::string_view> title, bare, comment;
};

// Fields not yet named take the group's: the first group after a level names it.
void mergeFirst(Naming& into, const Naming& group) {
    // Bare text is left out, because nameLevel takes it only from the words before a level.
    if (!into.title) into.title = group.title;
    if (!into.comment) into.comment = group.comment;
}

// The group's fields replace: the nearest group before a level names it.
void mergeLast(Naming& into, const Naming& group) {
    // A field that the nearer group lacks keeps its earlier value, so a title further up survives
    // a group that holds only a comment.
    if (group.title) into.title = group.title;
    if (group.bare) into.bare = group.bare;
    if (group.comment) into.comment = group.comment;
}

// Often enough that a Cancel ends a read within a few milliseconds.
constexpr std::size_t kLinesBetweenLooks = 4096;

// One pass over the lines, each level built as its rows end, so that nothing is held per line.
class TextReader {
public:
    explicit TextReader(std::string_view text)
        : budget_(text.size()), failedReplaysLeft_(std::max(kMinFailedReplayMoves, 16 * text.size())) {}

    CollectionRead read(std::string_view text, ReadProgress* progress) {
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        const std::size_t whole = text.size();
        if (progress) progress->total = whole;
        std::string_view line;
        for (std::size_t lines = 1; refusal_.empty() && nextLine(text, line); ++lines) {
            take(line, classify(line));
            if (progress && lines % kLinesBetweenLooks == 0) {
                progress->done = whole - text.size();
                if (progress->cancelled()) return {std::nullopt, {}, true};
            }
        }
        if (!refusal_.empty()) return {std::nullopt, refusal_};
        endSegment(false);
        closeSolution();
        if (!collection_.levels.empty()) nameLevel(collection_.levels.back(), allAbove_, levelBefore_);
        if (!refusal_.empty()) return {std::nullopt, refusal_};
        return finishCollection(std::move(collection_));
    }

private:
    enum class Segment { none, board, words };

    void take(std::string_view line, LineKind kind) {
        // A blank line only leaves a mark; the segment itself is ended by the next line that is
        // not blank, or by the end of the text. A stored solution does end here.
        if (kind == LineKind::blank) {
            closeSolution();
            blankSeen_ = true;
            return;
        }
        const bool board = kind == LineKind::board;
        // A blank line parts even lines of the same kind: two boards with one between them are two
        // levels.
        const bool continues = !blankSeen_ && segment_ == (board ? Segment::board : Segment::words);
        if (!continues) {
            // Worked out before segment_ changes: true for words that follow directly under a
            // level's last row.
            const bool touchesAbove = segment_ == Segment::board && !blankSeen_;
            // The old segment ends before the new one starts, so that a level is in the list
            // before a "Solution" line looks for it, and words are in below_ before startLevel
            // takes them.
            endSegment(board && !blankSeen_);
            segment_ = board ? Segment::board : Segment::words;
            group_ = {};
            groupTouchesAbove_ = touchesAbove;
            if (board) startLevel();
        }
        blankSeen_ = false;
        if (board) {
            // The level now being drawn is not in the list until its rows end, so the last one
            // there is still the level this solution belongs to.
            closeSolution();
            addRows(line);
            return;
        }
        wordsLine(line, kind);
    }

    void wordsLine(std::string_view line, LineKind kind) {
        const std::string_view t = trimmed(line);
        switch (kind) {
            case LineKind::heading:
                closeSolution();
                // Without a level above there is nothing to replay on, and the moves that follow
                // are ignored.
                inSolution_ = !collection_.levels.empty();
                return;
            case LineKind::moves:
                // A solution may run over several lines, joined by spaces. The length is tested
                // before adding, so the text can pass the limit by one line and then grows no
                // more.
                if (inSolution_ && moves_.size() <= kMaxStoredMoves) moves_.append(t).push_back(' ');
                return;
            case LineKind::title:
                // The first title in a group that is not empty counts, and the same goes for
                // comments below.
                if (const std::string_view title = trimmed(t.substr(kTitleKey.size())); !title.empty() && !group_.title)
                    group_.title = title;
                break;
            case LineKind::comment:
                if (const std::string_view comment = trimmed(t.substr(1)); !comment.empty() && !group_.comment)
                    group_.comment = comment;
                break;
            // The last bare line replaces earlier ones, since it stands nearest to the level
            // below.
            case LineKind::bare: group_.bare = t; break;
            default: break;
        }
        // Headings and moves have returned above; any other words end the solution.
        closeSolution();
    }

    // Ends the segment being read: a level's rows are built, a group of words names a level.
    void endSegment(bool boardBelow) {
        if (segment_ == Segment::board) buildRows();
        if (segment_ != Segment::words) return;
        const bool above = !collection_.levels.empty();
        if (above) mergeFirst(allAbove_, group_);
        // Words that touch only the level above belong to it. Those set apart by blank lines, or
        // touching a board on both sides, go to the level below. Words before the first level also
        // go below.
        if (above && groupTouchesAbove_ && !boardBelow) mergeFirst(above_, group_);
        else mergeLast(below_, group_);
    }

    void startLevel() {
        // The level before is named first, while above_ and levelBefore_ still hold its words; the
        // next lines overwrite both.
        if (!collection_.levels.empty()) nameLevel(collection_.levels.back(), above_, levelBefore_);
        levelBefore_ = below_;
        allAbove_ = above_ = below_ = {};
        rows_.clear();
    }

    void addRows(std::string_view line) {
        // Stops at one row past the limit: enough to tell a board that is too tall from one that
        // just fits, without holding the rest.
        while (rows_.size() <= kMaxBoardExtent) {
            const std::size_t bar = line.find('|');
            if (bar == std::string_view::npos) {
                rows_.push_back(line);
                return;
            }
            rows_.push_back(line.substr(0, bar));
            line.remove_prefix(bar + 1);
            // A bar at the end adds no empty row: "##|##|" gives two rows, while "##||##" gives
            // three with an empty one in the middle.
            if (line.empty()) return;
        }
    }

    void buildRows() {
        // Charged before the level is added, so a text of very many tiny levels is stopped before
        // the list outgrows the budget.
        if (!budget_.take(kLevelRecordBytes)) {
            refuse();
            return;
        }
        CollectionLevel& level = collection_.levels.emplace_back();
        buildLevel(rows_, budget_, stack_, level);
        if (!budget_.take(level.reason.capacity())) refuse();
    }

    // A title after the level wins over one before it, then comes bare text, then comments. With
    // "Nook" above and "; easy" below, the level is called "Nook"; a "Title: Den" below would make
    // it "Den".
    void nameLevel(CollectionLevel& level, const Naming& after, const Naming& before) {
        const std::optional<std::string_view> title = after.title    ? after.title
                                                      : before.title ? before.title
                                                      : before.bare  ? before.bare
                                                      : after.comment ? after.comment
                                                                      : before.comment;
        level.title = cutTitle(title.value_or(std::string_view{}));
        if (!budget_.take(level.title.capacity())) refuse();
    }

    // A stored solution is kept for the level above it when it replays to the end.
    void closeSolution() {
        if (!inSolution_) return;
        inSolution_ = false;
        CollectionLevel& level = collection_.levels.back();
        const std::size_t area = level.squares.size();
        if (level.playable() && level.solution.empty() && !moves_.empty() && budget_.take(area)) {
            // Once failures have spent the allowance, no longer solution is tried.
            if (const std::optional<std::string> moves = expandMoves(moves_, std::min(kMaxStoredMoves, failedReplaysLeft_))) {
                if (std::optional<std::string> solved = replaySolution(level, *moves);
                    solved && budget_.take(solved->capacity())) {
                    level.solution = std::move(*solved);
                } else {
                    failedReplaysLeft_ -= moves->size();
                }
            }
            budget_.giveBack(area);
        }
        moves_.clear();
    }

    void refuse() {
        // The first reason stays. A refusal that is not empty also ends the loop in read().
        if (refusal_.empty()) refusal_ = localised("CollectionFile", "it holds more than the game can keep in memory");
    }

    ReadBudget budget_;
    std::size_t failedReplaysLeft_;
    LevelCollection collection_;
    std::vector<std::string_view> rows_;
    std::vector<std::uint32_t> stack_;
    Segment segment_ = Segment::none;
    // Starts true, so that the first line opens a segment that touches nothing above.
    bool blankSeen_ = true;
    Naming group_;
    bool groupTouchesAbove_ = false;
    // Naming since the last level: all of it when no level follows, else split by what it touches.
    Naming allAbove_, above_, below_, levelBefore_;
    // True only while the list has a level, which closeSolution relies on when it takes the last
    // one.
    bool inSolution_ = false;
    std::string moves_;
    std::string refusal_;
};

// `error` comes in before the translator runs, which may set errno itself.
std::string unreadable(int error) {
    // Copied at once, because a later strerror call may overwrite the buffer it returns.
    const std::string system = std::strerror(error);
    return formatted(localisedFormat("CollectionFile", "it cannot be read (%s)"), system.c_str());
}

}  // namespace

Cell CollectionLevel::cell(int row, int col) const { return cellFromWord(word(row, col)); }

// A byte-order mark of UTF-16, or a NUL beside the first character as UTF-16 puts one beside
// every ASCII character: read byte by byte it would be refused for its first NUL.
bool looksLikeUtf16(std::string_view text) {
    if (text.size() < 2) return false;
    const auto first = static_cast<unsigned char>(text[0]), second = static_cast<unsigned char>(text[1]);
    if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF)) return true;
    return (first == 0) != (second == 0);
}

CollectionRead parseCollection(std::string_view text, ReadProgress* progress) {
    if (looksLikeUtf16(text)) {
        CollectionRead read;
        read.reason = localised("CollectionFile", "it is in UTF-16, an encoding the game does not read");
        return read;
    }
    return TextReader(text).read(text, progress);
}

// A step of -1 becomes the largest std::size_t, and adding it wraps round to one less: from index
// 3 to 2. From 0 it wraps to a huge value that fails the size test, so one loop condition serves
// both directions.
std::size_t playableStep(const LevelCollection& collection, std::size_t index, int step) {
    for (std::size_t at = index + static_cast<std::size_t>(step); at < collection.levels.size();
         at += static_cast<std::size_t>(step)) {
        if (collection.levels[at].playable()) return at;
    }
    return index;
}

CollectionRead readCollectionFile(const std::string& path, ReadProgress* progress) {
    CollectionRead read;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        read.reason = localised("CollectionFile", "it cannot be found");
        return read;
    }
    if (!std::filesystem::is_regular_file(status)) {
        read.reason = localised("CollectionFile", "it is not a regular file");
        return read;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxCollectionFileBytes) {
        read.reason = error ? localised("CollectionFile", "its size cannot be read")
                            : localised("CollectionFile", "it is larger than 64 MB");
        return read;
    }
    // Opened as a regular file only: a FIFO put there since the look above would hold the game.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(openRegularFile(path.c_str(), "rb"), &std::fclose);
    if (!in) {
        read.reason = unreadable(errno);
        return read;
    }
    // Read no more than the limit, even if the file grew after its size was looked at.
    std::string text(static_cast<std::size_t>(size), '\0');
    text.resize(std::fread(text.data(), 1, text.size(), in.get()));
    if (std::ferror(in.get())) {
        read.reason = unreadable(errno);
        return read;
    }
    if (progress && progress->cancelled()) return {std::nullopt, {}, true};
    return looksLikeXml(text) && !looksLikeUtf16(text) ? parseXmlCollection(text, progress) : parseCollection(text, progress);
}

std::string whyNotReadable(const std::string& path) {
    std::FILE* file = openRegularFile(path.c_str(), "rb");
    if (file != nullptr) {
        std::fclose(file);
        return {};
    }
    // Saved before the phrases are translated, which may change errno.
    switch (const int error = errno) {
        case ENOENT: case ENOTDIR: return localised("CollectionFile", "it cannot be found");
        case EINVAL: case EISDIR: return localised("CollectionFile", "it is not a regular file");
        default: return unreadable(error);
    }
}

std::string collectionRefusal(const std::string& path, const std::string& reason) {
    const std::string name = std::filesystem::path(path).filename().string();
    return formatted(localisedFormat("CollectionFile", "Cannot open level file %s: %s."), name.c_str(), reason.c_str());
}

bool isCollectionFileName(std::string_view name) {
    for (std::string_view ending : {".xsb", ".sok", ".txt", ".slc"}) {
        // The name must be longer than the ending, so a file called just ".xsb" does not count.
        if (name.size() > ending.size() && startsWithIgnoringCase(name.substr(name.size() - ending.size()), ending))
            return true;
    }
    return false;
}

CellArray cellsOf(const CollectionLevel& level, std::size_t limit) {
    CellArray cells = allocateCells(level.squares.size(), limit);
    if (!cells) return cells;
    for (std::size_t i = 0; i < level.squares.size(); ++i) cells[i] = cellFromWord(level.squares[i]);
    return cells;
}
