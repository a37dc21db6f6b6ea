#include "formats/TextLevelFile.h"

#include "core/game/BoardInPlay.h"
#include "core/game/CollectionPlay.h"
#include "formats/LevelDataFile.h"
#include "core/rules/SquareLetters.h"
#include "core/game/StatusText.h"
#include "formats/LinePieces.h"
#include "files/RegularFile.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>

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

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// One "%d" conversion: blanks, an optional sign, at least one digit. A number outside int fails,
// where the C library would leave the result undefined.
bool scanInt(const std::string& text, std::size_t& pos, long long& value) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const std::size_t digitsFrom = pos;
    long long magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (pos == digitsFrom) return false;
    value = negative ? -magnitude : magnitude;
    return value >= INT_MIN && value <= INT_MAX;
}

// The header's "%d %d": rows, then columns, each taken as an unsigned 16-bit value.
bool scanCounts(const std::string& header, std::uint16_t& rows, std::uint16_t& cols) {
    std::size_t pos = 0;
    long long first = 0, second = 0;
    if (!scanInt(header, pos, first) || !scanInt(header, pos, second)) return false;
    rows = static_cast<std::uint16_t>(first);
    cols = static_cast<std::uint16_t>(second);
    return true;
}

bool usableCount(std::uint16_t count) { return count >= 3 && count <= kMaxBoardExtent; }

// Reads the board below the header. False when the file draws no level we can play; the session
// then has no board.
bool readBoard(std::FILE* file, GameSession& session) {
    char piece[kTextRowPiece];
    const std::size_t headerLength = readLinePiece(file, piece, kTextHeaderPiece);
    if (headerLength == 0) return false;
    std::uint16_t rows = 0, cols = 0;
    if (!scanCounts(std::string(piece, headerLength), rows, cols)) return false;
    if (!usableCount(rows) || !usableCount(cols)) return false;

    Board& board = session.board;
    board.cells = allocateCells(std::size_t{rows} * cols, session.cellLimit);
    if (!board.present()) return false;
    board.lastRow = static_cast<std::uint16_t>(rows - 1);
    board.lastCol = static_cast<std::uint16_t>(cols - 1);

    bool playerFound = false;
    std::int16_t playerRow = 0, playerCol = 0;
    for (int row = 0; row < rows; ++row) {
        const std::size_t length = readLinePiece(file, piece, kTextRowPiece);
        if (length == 0) break;
        // Columns past the end of the piece stay empty.
        const std::size_t width = std::min(length, std::size_t{cols});
        for (std::size_t col = 0; col < width; ++col) {
            const char letter = piece[col];
            cellAt(board, row, static_cast<int>(col)) = cellFromLetter(letter);
            if (letter == LETTER_PLAYER) {
                playerRow = static_cast<std::int16_t>(row);
                playerCol = static_cast<std::int16_t>(col);
                playerFound = true;
            }
        }
    }
    if (!playerFound) {
        // Moves must never start outside the board, so a level without a player is refused.
        board.cells.reset();
        return false;
    }
    session.playerRow = playerRow;
    session.playerCol = playerCol;
    return true;
}

}  // namespace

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
    }

    const FileDialogResult chosen = textHost.runOpenFileDialog(setup);
    if (!chosen.shown || !chosen.ok) return;
    openLevelFile(session, host, textHost, chosen.path);
}

void loadTextLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path) {
    if (!canOpenForReading(path)) {
        textHost.showMessage(MessageOwner::client, MSG_CANNOT_OPEN_INPUT, false);
        return;
    }
    // The path goes into the status before the content is looked at; a file refused below
    // leaves it there, but the title is only updated after a successful load.
    setStatusText(session, path);

    File file(openRegularFile(path.c_str(), "r"));
    if (!file) {
        textHost.showMessage(MessageOwner::client, MSG_CANNOT_OPEN_INPUT, false);
        return;
    }

    std::lock_guard lock(session.boardLock);
    session.board.cells.reset();
    session.saved.cells.reset();
    session.played = PlayedLevel{};
    const bool read = readBoard(file.get(), session);
    boardReplaced(session);
    if (!read) {
        // Nothing else would repaint: the old picture would stay and the arrows do nothing.
        host.invalidateBoard();
        return;
    }
    file.reset();
    // Its best score is its own, kept by content, never the built-in level's.
    session.played = PlayedLevel{.source = LevelSource::textFile,
                                 .recordKey = levelContentKey(session.board),
                                 .fileName = std::filesystem::path(path).filename().string(),
                                 .collection = nullptr,
                                 .index = 0,
                                 .movesAtLoad = session.moves};
    host.updateTitle();
    host.fitWindowToBoard(session.settings.tileSize);
}
