#include "core/game/CollectionPlay.h"

#include "core/game/BoardInPlay.h"
#include "formats/LevelDataFile.h"
#include "core/game/StatusText.h"

#include <filesystem>
#include <mutex>

void openLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path) {
    if (!isCollectionFileName(path)) {
        loadTextLevelFile(session, host, textHost, path);
        return;
    }
    CollectionRead read = readCollectionFile(path);
    if (!read.collection) {
        textHost.showText(MessageOwner::client, collectionRefusal(path, read.reason), true);
        return;
    }
    auto collection = std::make_shared<const LevelCollection>(std::move(*read.collection));
    const std::string fileName = std::filesystem::path(path).filename().string();
    std::size_t index = 0;
    if (collection->levels.size() > 1) {
        const std::optional<std::size_t> chosen = textHost.runCollectionDialog(*collection, fileName);
        if (!chosen || *chosen >= collection->levels.size()) return;
        index = *chosen;
    }
    loadCollectionLevel(session, host, std::move(collection), fileName, index);
}

void loadCollectionLevel(GameSession& session, GameHost& host, std::shared_ptr<const LevelCollection> collection,
                         const std::string& fileName, std::size_t index) {
    if (!collection || index >= collection->levels.size()) return;
    const CollectionLevel& level = collection->levels[index];
    // Made before the old board goes, so a failed allocation leaves the game as it was.
    CellArray cells = cellsOf(level, session.cellLimit);
    if (!cells) return;

    std::lock_guard lock(session.boardLock);
    session.board.cells = std::move(cells);
    session.board.lastRow = static_cast<std::uint16_t>(level.rows - 1);
    session.board.lastCol = static_cast<std::uint16_t>(level.columns - 1);
    session.saved.cells.reset();
    boardReplaced(session);
    session.playerRow = static_cast<std::int16_t>(level.playerRow);
    session.playerCol = static_cast<std::int16_t>(level.playerCol);
    session.moves = 0;
    session.played = PlayedLevel{.source = LevelSource::collection,
                                 .recordKey = levelContentKey(session.board),
                                 .fileName = fileName,
                                 .collection = std::move(collection),
                                 .index = index};
    setCollectionStatus(session, false);
    host.updateTitle();
    host.fitWindowToBoard(session.settings.tileSize);
}

void reloadLevelInPlay(GameSession& session, GameHost& host) {
    if (session.played.inCollection()) {
        // Copied first: the load replaces `played`.
        const PlayedLevel played = session.played;
        loadCollectionLevel(session, host, played.collection, played.fileName, played.index);
        return;
    }
    loadLevel(session, host);
}

namespace {

// At most `limit` bytes of `text`, never half a UTF-8 character, so the move count always fits.
std::string_view cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
    return text.substr(0, limit);
}

constexpr std::size_t kShownNameBytes = 100;
constexpr std::size_t kShownTitleBytes = 100;

}  // namespace

void setCollectionStatus(GameSession& session, bool withMoves) {
    const PlayedLevel& played = session.played;
    std::string text = std::string(cut(played.fileName, kShownNameBytes)) + ", Level " + std::to_string(played.index + 1);
    if (played.collection && !played.collection->levels[played.index].title.empty())
        text += ": " + std::string(cut(played.collection->levels[played.index].title, kShownTitleBytes));
    if (withMoves) text += ", Moves=" + std::to_string(static_cast<long>(session.moves));
    setStatusText(session, text);
}
