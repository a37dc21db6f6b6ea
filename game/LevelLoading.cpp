#include "game/LevelLoading.h"

#include "game/BoardInPlay.h"
#include "game/CollectionPlay.h"
#include "game/StatusText.h"
#include "core/text/Localised.h"
#include "files/RegularFile.h"
#include "formats/CollectionFile.h"
#include "formats/LevelDataFile.h"
#include "formats/TextLevelFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

namespace {

constexpr std::size_t kTitleBuffer = 50;
constexpr std::size_t kNameBuffer = 260;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The open test: an existing regular file we may read. A directory opens under Linux but is no
// input file, and a FIFO would hold the game until someone writes to it.
bool canOpenForReading(const std::string& path) { return File(openRegularFile(path.c_str(), "rb")) != nullptr; }

// Box 3, and below it what kept the file from being read (a FIFO, a folder, a missing file), as
// a file named on the command line is told.
void cannotOpenInput(TextLevelHost& textHost, const std::string& path) {
    constexpr std::size_t kMessageBuffer = 50;
    const std::string why = whyNotReadable(path);
    const auto text = loadMessage(MSG_CANNOT_OPEN_INPUT, kMessageBuffer);
    if (why.empty() || !text) {
        textHost.showMessage(MessageOwner::client, MSG_CANNOT_OPEN_INPUT, false);
        return;
    }
    textHost.showText(MessageOwner::client, *text + "\n" + why, false);
}

}  // namespace

void loadLevel(GameSession& session, GameHost& host) {
    std::lock_guard lock(session.boardLock);
    session.board.cells.reset();
    session.saved.cells.reset();
    // Any load from the level data file returns to the built-in levels.
    session.played = PlayedLevel{};
    session.opened = LevelOrigin{};

    std::int16_t playerRow = session.playerRow, playerCol = session.playerCol;
    const bool read = readLevelRecord(session.levelDataFile, session.level, session.cellLimit, session.board, playerRow,
                                      playerCol);
    boardReplaced(session);
    if (!read) return;
    session.playerRow = playerRow;
    session.playerCol = playerCol;
    // Counted from 0 before the title and the status bar tell of the new level.
    session.moves = 0;

    setLevelStatus(session);
    host.updateTitle();
    host.fitWindowToBoard(session.settings.tileSize);
}

void loadTextLevel(GameSession& session, GameHost& host, TextLevelHost& textHost) {
    FileDialogSetup setup;
    {
        auto title = textHost.loadString(STR_OPEN, kTitleBuffer);
        auto okText = textHost.loadString(STR_OPEN, kTitleBuffer);
        auto initialName = textHost.loadString(STR_FILE_PATTERN, kNameBuffer);
        if (!title || !okText || !initialName) {
            textHost.showMessage(MessageOwner::client, MSG_NO_STRING, true);
            return;
        }
        setup.title = std::move(*title);
        setup.okText = std::move(*okText);
        setup.initialName = std::move(*initialName);
        setup.helpPanel = HELP_OPEN_TEXT_LEVEL;
        setup.folder = session.openFolder;
    }

    const FileDialogResult chosen = textHost.runOpenFileDialog(setup);
    if (!chosen.shown || !chosen.ok) return;
    session.openFolder = std::filesystem::path(chosen.path).parent_path().string();
    openLevelFile(session, host, textHost, chosen.path);
}

bool loadTextLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path) {
    if (!canOpenForReading(path)) {
        cannotOpenInput(textHost, path);
        return true;
    }
    // The path goes into the status before the content is looked at; a file refused below
    // leaves it there, but the title is only updated after a successful load.
    setStatusText(session, path);

    File file(openRegularFile(path.c_str(), "r"));
    if (!file) {
        cannotOpenInput(textHost, path);
        return true;
    }

    std::lock_guard lock(session.boardLock);
    session.board.cells.reset();
    session.saved.cells.reset();
    session.played = PlayedLevel{};
    session.opened = LevelOrigin{};
    std::int16_t playerRow = 0, playerCol = 0;
    const bool read = readTextLevel(file.get(), session.cellLimit, session.board, playerRow, playerCol);
    boardReplaced(session);
    if (!read) {
        // Nothing else would repaint: the old picture would stay and the arrows do nothing.
        host.invalidateBoard();
        return false;
    }
    file.reset();
    session.playerRow = playerRow;
    session.playerCol = playerCol;
    // Its best score is its own, kept by content, never the built-in level's.
    session.played = PlayedLevel{.source = LevelSource::textFile,
                                 .recordKey = levelContentKey(session.board),
                                 .fileName = std::filesystem::path(path).filename().string(),
                                 .collection = nullptr,
                                 .index = 0,
                                 .movesAtLoad = session.moves};
    session.opened = LevelOrigin{.source = LevelSource::textFile, .path = path, .pastedText = nullptr};
    host.updateTitle();
    host.fitWindowToBoard(session.settings.tileSize);
    return true;
}

bool openLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path) {
    if (!isCollectionFileName(path)) return loadTextLevelFile(session, host, textHost, path);
    CollectionRead read;
    ReadProgress progress;
    const std::string name = std::filesystem::path(path).filename().string();
    runAsideWithProgress(session.workAside, formatted(localisedFormat("CollectionFile", "Reading %s ..."), name.c_str()),
                         progress, [&] { read = readCollectionFile(path, &progress); });
    if (read.cancelled) return true;  // the game stays as it was
    if (!read.collection) {
        textHost.showText(MessageOwner::client, collectionRefusal(path, read.reason), true);
        return true;
    }
    playCollection(session, host, textHost, std::move(*read.collection), std::filesystem::path(path).filename().string(),
                   LevelOrigin{.source = LevelSource::collection, .path = path, .pastedText = nullptr});
    return true;
}

void playCollection(GameSession& session, GameHost& host, TextLevelHost& textHost, LevelCollection read,
                    const std::string& fileName, LevelOrigin origin) {
    auto collection = std::make_shared<const LevelCollection>(std::move(read));
    std::size_t index = 0;
    if (collection->levels.size() > 1) {
        const std::optional<std::size_t> chosen = textHost.runCollectionDialog(*collection, fileName);
        if (!chosen || *chosen >= collection->levels.size() || !collection->levels[*chosen].playable()) return;
        index = *chosen;
    }
    const LevelCollection* opened = collection.get();
    loadCollectionLevel(session, host, std::move(collection), fileName, index);
    if (session.played.collection.get() == opened) session.opened = std::move(origin);
}

void openNamedLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path) {
    if (const std::string why = whyNotReadable(path); !why.empty()) {
        textHost.showText(MessageOwner::client, collectionRefusal(path, why), true);
        return;
    }
    if (!openLevelFile(session, host, textHost, path))
        textHost.showText(MessageOwner::client, collectionRefusal(path, localised("CollectionFile", "it draws no level that the game can play")), true);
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
