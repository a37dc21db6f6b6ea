#include "formats/XmlCollection.h"

#include "core/rules/CellWords.h"
#include "formats/LevelRows.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Fed in pieces, so that the parser never copies the whole text into its own buffer.
constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr std::size_t kNoClaim = 0;
constexpr std::size_t kPastAnyLimit = 1'000'000'000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The rows lie at the fourth level (document, LevelCollection, Level, L); anything deeper holds
// nothing the game reads, and each open element costs the parser memory the budget cannot see.
constexpr std::size_t kDeepestElement = 4;
// The parser scans a token that spans pieces again with every piece, so one long comment or
// attribute would take time growing with its square. No token of a collection comes near this.
constexpr std::size_t kMaxTokenBytes = 1024 * 1024;

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// A whole decimal number, saturated past any limit; none for anything else.
std::optional<std::size_t> wholeNumber(const char* text) {
    std::size_t value = 0;
    if (*text == '\0') return std::nullopt;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return std::nullopt;
        value = std::min<std::size_t>(value * 10 + static_cast<std::size_t>(*text - '0'), kPastAnyLimit);
    }
    return value;
}

class XmlReader {
public:
    explicit XmlReader(std::string_view text) : budget_(text.size()) {}

    CollectionRead read(std::string_view text, ReadProgress* progress) {
        const std::size_t whole = text.size();
        if (progress) progress->total = whole;
        std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
        if (!parser) return {std::nullopt, localised("CollectionFile", "it cannot be read: out of memory")};
        parser_ = parser.get();
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &XmlReader::onStart, &XmlReader::onEnd);
        XML_SetCharacterDataHandler(parser_, &XmlReader::onText);
        XML_SetEntityDeclHandler(parser_, &XmlReader::onEntityDeclaration);
        // An undefined entity would otherwise end the parse: it is dropped instead.
        XML_SetSkippedEntityHandler(parser_, [](void*, const XML_Char*, int) {});
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
        do {
            if (progress) {
                progress->done = whole - text.size();
                if (progress->cancelled()) return {std::nullopt, {}, true};
            }
            const std::string_view piece = text.substr(0, kPieceBytes);
            text.remove_prefix(piece.size());
            if (XML_Parse(parser_, piece.data(), static_cast<int>(piece.size()), text.empty()) != XML_STATUS_OK) {
                if (refusal_.empty()) {
                    refusal_ = formatted(localisedFormat("CollectionFile", "it is not well-formed XML (line %lu: %s)"),
                                         static_cast<unsigned long>(XML_GetCurrentLineNumber(parser_)),
                                         XML_ErrorString(XML_GetErrorCode(parser_)));
                }
                break;
            }
            if (unfinishedTokenBytes() > kMaxTokenBytes) {
                refusal_ = reasonText(localisedFormat("CollectionFile", "it holds a piece of markup longer than %lu bytes"),
                                      kMaxTokenBytes);
                break;
            }
        } while (!text.empty());
        if (!refusal_.empty()) return {std::nullopt, refusal_};
        if (!sawCollection_) return {std::nullopt, localised("CollectionFile", "it has no LevelCollection element")};
        return finishCollection(std::move(collection_));
    }

private:
    static XmlReader& self(void* data) { return *static_cast<XmlReader*>(data); }

    // What the parser holds back after a piece: the start of a token it has not seen the end of.
    std::size_t unfinishedTokenBytes() const {
        int offset = 0, size = 0;
        if (XML_GetInputContext(parser_, &offset, &size) == nullptr || size < offset) return 0;
        return static_cast<std::size_t>(size - offset);
    }

    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        XmlReader& r = self(data);
        ++r.depth_;
        if (r.depth_ > kDeepestElement) {
            r.refusal_ = reasonText(
                localisedFormat("CollectionFile", "it nests elements deeper than the %lu levels a collection needs"),
                kDeepestElement);
            XML_StopParser(r.parser_, XML_FALSE);
            return;
        }
        if (r.depth_ == 2 && std::strcmp(name, "LevelCollection") == 0) {
            r.sawCollection_ = true;
            r.collectionDepth_ = r.depth_;
        } else if (r.collectionDepth_ && r.depth_ == r.collectionDepth_ + 1 && std::strcmp(name, "Level") == 0) {
            r.startLevel(attributes);
        } else if (r.inLevel_ && r.depth_ == r.collectionDepth_ + 2 && std::strcmp(name, "L") == 0) {
            r.inRow_ = true;
            r.rowStart_ = r.arena_.size();
        }
    }

    static void onEnd(void* data, const XML_Char*) {
        XmlReader& r = self(data);
        if (r.inRow_ && r.depth_ == r.collectionDepth_ + 2) r.endRow();
        else if (r.inLevel_ && r.depth_ == r.collectionDepth_ + 1) r.endLevel();
        else if (r.depth_ == r.collectionDepth_) r.collectionDepth_ = 0;
        --r.depth_;
    }

    static void onText(void* data, const XML_Char* text, int length) {
        XmlReader& r = self(data);
        if (!r.inRow_ || !r.level().playable()) return;
        const std::size_t rowLength = r.arena_.size() - r.rowStart_ + static_cast<std::size_t>(length);
        // No row may draw more than the board's limit, and no digit counts more than one square.
        if (rowLength > 2 * (std::size_t{kMaxBoardExtent} + 1)) {
            r.level().reason = reasonText(
                localisedFormat("CollectionFile", "has more columns than the board's limit of %lu"), kMaxBoardExtent);
            return;
        }
        r.append(std::string_view(text, static_cast<std::size_t>(length)));
    }

    static void onEntityDeclaration(void* data, const XML_Char* name, int, const XML_Char*, int, const XML_Char*,
                                    const XML_Char*, const XML_Char*, const XML_Char*) {
        XmlReader& r = self(data);
        r.refusal_ = formatted(
            localisedFormat("CollectionFile", "it declares the entity %s, and the game expands none but the predefined"),
            name);
        XML_StopParser(r.parser_, XML_FALSE);
    }

    CollectionLevel& level() { return collection_.levels.back(); }

    void refuseForMemory() {
        if (refusal_.empty()) refusal_ = localised("CollectionFile", "it holds more than the game can keep in memory");
        XML_StopParser(parser_, XML_FALSE);
    }

    void startLevel(const XML_Char** attributes) {
        if (!budget_.take(kLevelRecordBytes)) {
            refuseForMemory();
            return;
        }
        CollectionLevel& level = collection_.levels.emplace_back();
        inLevel_ = true;
        rowCount_ = 0;
        width_ = height_ = kNoClaim;
        arena_.clear();
        rowEnds_.clear();
        for (const XML_Char** a = attributes; a[0] && a[1]; a += 2) {
            if (std::strcmp(a[0], "Id") == 0) {
                level.title = cutTitle(a[1]);
            } else if (std::strcmp(a[0], "Width") == 0 || std::strcmp(a[0], "Height") == 0) {
                const bool isWidth = a[0][0] == 'W';
                const std::optional<std::size_t> n = wholeNumber(a[1]);
                if (!n || *n == 0) {
                    level.reason = formatted(
                        localisedFormat("CollectionFile", "has a %s that is not a whole number above 0"), a[0]);
                    continue;
                }
                (isWidth ? width_ : height_) = *n;
            }
        }
        if (!budget_.take(level.title.capacity())) refuseForMemory();
        if (!level.playable()) return;
        if (width_ > kMaxBoardExtent)
            level.reason = reasonText(
                localisedFormat("CollectionFile", "claims more columns than the board's limit of %lu"), kMaxBoardExtent);
        else if (height_ > kMaxBoardExtent)
            level.reason = reasonText(localisedFormat("CollectionFile", "claims more rows than the board's limit of %lu"),
                                      kMaxBoardExtent);
        // Both claimed: the squares are known before a row is read.
        else if (width_ != kNoClaim && height_ != kNoClaim && width_ * height_ > kMaxCells)
            level.reason = localised("CollectionFile", "claims more squares than the game can hold");
    }

    void append(std::string_view text) {
        if (arena_.size() + text.size() > arenaTaken_) {
            const std::size_t more = std::max(arena_.size() + text.size() - arenaTaken_, arenaTaken_);
            if (!budget_.take(more)) {
                refuseForMemory();
                return;
            }
            arenaTaken_ += more;
            arena_.reserve(arenaTaken_);
        }
        arena_.append(text);
    }

    void endRow() {
        inRow_ = false;
        ++rowCount_;
        CollectionLevel& l = level();
        if (!l.playable()) return;
        if (height_ != kNoClaim && rowCount_ > height_) {
            l.reason = reasonText(localisedFormat("CollectionFile", "has more rows than its height of %lu"), height_);
            return;
        }
        if (rowCount_ > kMaxBoardExtent) {
            l.reason = reasonText(localisedFormat("CollectionFile", "has more rows than the board's limit of %lu"),
                                  kMaxBoardExtent);
            return;
        }
        const std::string_view row = std::string_view(arena_).substr(rowStart_);
        if (width_ != kNoClaim && rowWidth(row) > width_) {
            l.reason = reasonText(localisedFormat("CollectionFile", "has row %lu wider than its width of %lu"), rowCount_,
                                  width_);
            return;
        }
        rowEnds_.push_back(arena_.size());
    }

    void endLevel() {
        inLevel_ = false;
        CollectionLevel& l = level();
        if (l.playable()) {
            if (rowEnds_.empty()) {
                l.reason = localised("CollectionFile", "has no rows");
            } else {
                std::vector<std::string_view> rows;
                rows.reserve(rowEnds_.size());
                std::size_t start = 0;
                for (std::size_t end : rowEnds_) {
                    rows.push_back(std::string_view(arena_).substr(start, end - start));
                    start = end;
                }
                buildLevel(rows, budget_, stack_, l);
            }
        }
        if (!budget_.take(l.reason.capacity())) refuseForMemory();
        arena_.clear();
        rowEnds_.clear();
    }

    XML_Parser parser_ = nullptr;
    ReadBudget budget_;
    LevelCollection collection_;
    std::string refusal_;
    std::size_t depth_ = 0, collectionDepth_ = 0;
    bool sawCollection_ = false, inLevel_ = false, inRow_ = false;
    std::size_t width_ = kNoClaim, height_ = kNoClaim, rowCount_ = 0, rowStart_ = 0;
    // The rows of the level being read, one after another, and where each ends.
    std::string arena_;
    std::size_t arenaTaken_ = 0;
    std::vector<std::size_t> rowEnds_;
    std::vector<std::uint32_t> stack_;
};

}  // namespace

CollectionRead parseXmlCollection(std::string_view text, ReadProgress* progress) {
    // Blank lines before the declaration are common in shared files, though XML allows none.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
    return XmlReader(text).read(text, progress);
}

bool looksLikeXml(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '<';
}
