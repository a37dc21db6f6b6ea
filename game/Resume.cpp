/*
 * Turns the state of play into a point that can be stored, and turns such a point back into play.
 * resumePointOf takes the source, level, content key and move notation from the session.
 * resumePlay goes the other way: it opens the source, compares the content key of the level it
 * got, and only on a match hands the notation to withMoves. Collections from a file and from
 * pasted text differ only in how they are read, and then share resumeCollection.
 */
#include "game/Resume.h"

#include "game/CollectionPlay.h"
#include "game/KeptSolutions.h"
#include "game/LevelLoading.h"
#include "game/LevelSharing.h"
#include "game/Moves.h"
#include "core/rules/MoveNotation.h"
#include "core/rules/MoveReplay.h"
#include "formats/CollectionFile.h"
#include "formats/XmlCollection.h"

#include <array>
#include <memory>

namespace {

using From = ResumePoint::From;

// Indexed by a noted move's direction number, so the order here has to stay in step with that
// numbering.
constexpr std::array<std::uint16_t, 4> kDirectionCommands{CMD_UP, CMD_DOWN, CMD_RIGHT, CMD_LEFT};

std::optional<std::uint64_t> startKey(const GameSession& session) {
    const auto key = levelInPlayKey(session);
    if (!key) return std::nullopt;
    return key->content;
}

// The moves, when they reach back to the level's start as it was loaded.
std::string movesFromStart(const GameSession& session, std::uint64_t key) {
    // An empty string stands both for no moves and for a history that stops short of the start;
    // either way the point still names its level.
    if (!session.history.canUndo()) return {};
    const auto start = positionBefore(session.board, session.playerRow, session.playerCol, session.history);
    if (!start || levelContentKey(start->board) != key) return {};
    return notationOf(session.history);
}

// Makes the moves through the direction commands, so that they stand in the history as if
// played; none of them when any would not fit or would complete the level.
bool makeMoves(GameSession& session, GameHost& host, const std::string& notation) {
    const auto moves = parseNotation(notation);
    if (!moves || moves->empty()) return false;
    // The whole string is tried before the first command is sent, so a move that fails halfway
    // cannot leave the session with part of the moves made.
    const ReplayResult replay = replayMoves(session.board, session.playerRow, session.playerCol, *moves);
    if (!replay.allFit || replay.completedAfter) return false;
    for (const NotedMove move : *moves) onDirection(session, host, kDirectionCommands[move.direction & 3u]);
    return true;
}

ResumeOutcome withMoves(GameSession& session, GameHost& host, const ResumePoint& point) {
    // With no moves to make, an opened level already is the full position, so this counts as
    // complete success.
    if (point.moves.empty()) return ResumeOutcome::withMoves;
    return makeMoves(session, host, point.moves) ? ResumeOutcome::withMoves : ResumeOutcome::levelOnly;
}

// The level the point names: its index when the content there is still the same, else wherever
// that content now lies, else nothing.
std::optional<std::size_t> levelWithKey(const LevelCollection& collection, std::size_t index, std::uint64_t key) {
    // An unplayable level yields no key, and an empty optional never equals a key, so such levels
    // drop out of the search.
    auto keyAt = [&collection](std::size_t at) {
        const CollectionLevel& level = collection.levels[at];
        return level.playable() ? std::optional(levelContentKey(level.rows, level.columns, level.squares.data()))
                                : std::nullopt;
    };
    // The named index is tried first because content may occur twice: with equal levels at 2 and 7
    // and a point at 7, the scan alone would answer 2.
    if (index < collection.levels.size() && keyAt(index) == key) return index;
    for (std::size_t at = 0; at < collection.levels.size(); ++at) {
        if (keyAt(at) == key) return at;
    }
    return std::nullopt;
}

ResumeOutcome resumeCollection(GameSession& session, GameHost& host, LevelCollection read, const std::string& fileName,
                               LevelOrigin origin, const ResumePoint& point) {
    auto collection = std::make_shared<const LevelCollection>(std::move(read));
    const auto found = levelWithKey(*collection, point.level, point.key);
    // Without a match the old index is kept, cut to the last level: index 12 in a collection of 10
    // becomes 9. This relies on the collection holding at least one level.
    std::size_t index = found.value_or(std::min<std::size_t>(point.level, collection->levels.size() - 1));
    // An unplayable level is left by searching forwards first, and backwards only if that gave no
    // playable one.
    if (!collection->levels[index].playable()) index = playableStep(*collection, index, +1);
    if (!collection->levels[index].playable()) index = playableStep(*collection, index, -1);
    // The shared pointer is moved away by the load, so its address is kept to tell afterwards
    // whether this very collection came into play. It is only compared, never followed.
    const LevelCollection* opened = collection.get();
    loadCollectionLevel(session, host, std::move(collection), fileName, index);
    if (session.played.collection.get() != opened) return ResumeOutcome::none;
    // Set only after the load has succeeded, so a failed one leaves the earlier origin in place.
    // Without a match the moves are withheld, since they belong to other content.
    session.opened = std::move(origin);
    return found ? withMoves(session, host, point) : ResumeOutcome::levelOnly;
}

}  // namespace

std::optional<ResumePoint> resumePointOf(const GameSession& session) {
    if (!session.board.present()) return std::nullopt;
    ResumePoint point;
    // What is in play and what was opened are recorded separately, so the cases below require the
    // two to agree before they use the path or text.
    const LevelOrigin& opened = session.opened;
    switch (session.played.source) {
    case LevelSource::builtIn:
        point.from = From::builtIn;
        point.level = session.level;
        break;
    case LevelSource::textFile:
        if (opened.source != LevelSource::textFile || opened.path.empty()) return std::nullopt;
        point.from = From::textFile;
        point.path = opened.path;
        break;
    case LevelSource::collection:
        if (!session.played.inCollection() || opened.source != LevelSource::collection) return std::nullopt;
        // Pasted text is looked at before the path, as a paste has no file to name; with neither,
        // the collection could not be opened again.
        if (opened.pasted()) {
            point.from = From::pasted;
            point.pastedText = *opened.pastedText;
        } else if (!opened.path.empty()) {
            point.from = From::collection;
            point.path = opened.path;
        } else {
            return std::nullopt;
        }
        point.level = static_cast<std::uint32_t>(session.played.index);
        break;
    }
    const auto key = startKey(session);
    if (!key) return std::nullopt;
    point.key = *key;
    point.moves = movesFromStart(session, *key);
    return point;
}

ResumeOutcome resumePlay(GameSession& session, GameHost& host, TextLevelHost& textHost, const ResumePoint& point) {
    switch (point.from) {
    case From::builtIn:
        // Nothing is loaded for a built-in level: it must already be in play under the same index,
        // or the session stays as it is.
        if (!session.settings.resumeBuiltIn || point.level != session.level || !session.board.present() ||
            session.played.source != LevelSource::builtIn)
            return ResumeOutcome::none;
        // The left side is optional, so a level without a key counts as changed.
        if (startKey(session) != point.key) return ResumeOutcome::levelOnly;
        return withMoves(session, host, point);
    case From::textFile: {
        // Asked ahead of the load, so that an unreadable file ends here quietly.
        if (!whyNotReadable(point.path).empty()) return ResumeOutcome::none;
        if (!loadTextLevelFile(session, host, textHost, point.path) || session.played.source != LevelSource::textFile)
            return ResumeOutcome::none;
        // The load has just stored this key, so it describes the file's present content; an edited
        // file stays open, without the moves.
        if (session.played.recordKey != point.key) return ResumeOutcome::levelOnly;
        return withMoves(session, host, point);
    }
    case From::collection: {
        CollectionRead read = readCollectionFile(point.path);
        if (!read.collection) return ResumeOutcome::none;
        return resumeCollection(session, host, std::move(*read.collection),
                                std::filesystem::path(point.path).filename().string(),
                                LevelOrigin{.source = LevelSource::collection, .path = point.path, .pastedText = nullptr},
                                point);
    }
    case From::pasted: {
        const std::string_view text = point.pastedText;
        // The point keeps only the text, so its format is worked out again from the text itself.
        CollectionRead read = looksLikeXml(text) ? parseXmlCollection(text) : parseCollection(text);
        if (!read.collection) return ResumeOutcome::none;
        return resumeCollection(session, host, std::move(*read.collection), std::string(kPastedName),
                                LevelOrigin{.source = LevelSource::collection, .path = {},
                                            .pastedText = std::make_shared<const std::string>(point.pastedText)},
                                point);
    }
    }
    return ResumeOutcome::none;
}
