#pragma once

#include "core/rules/Cell.h"
#include "core/rules/CellArray.h"
#include "formats/ReadProgress.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Level files in the plain format players share: '#' wall, '$' or 'b' piece, '.' goal, '*' or 'B'
// piece on goal, '@' or 'p' player, '+' or 'P' player on goal, ' ' '-' '_' floor, a tab filling
// to the next multiple of 8 columns. A count before a letter repeats it ("4#" is "####") and '|'
// ends a row within a line. Many levels to a file, apart by blank lines or by lines that draw
// nothing (";" comments, "Title:", "Author:" and other text). Lines end in LF, CR LF or CR; a
// byte-order mark before the first is skipped.
//
// Squares become the game's: a piece is trash, a goal a can, and the floor that lies outside the
// walls (reachable from the drawing's edge without crossing a wall) is background, so it is
// painted in the background colour as the built-in levels are. Short rows are padded with floor.

// Files larger than this are refused before anything is read.
constexpr std::uintmax_t kMaxCollectionFileBytes = 64u * 1024u * 1024u;
// Titles are cut to this many bytes: a list of them must stay quick to show.
constexpr std::size_t kMaxTitleBytes = 200;
// Stored solutions longer than this are not replayed.
constexpr std::size_t kMaxStoredMoves = 1'000'000;
// The moves of stored solutions that fail one read may replay: 16 a byte of the file, at least
// this. A short count can claim a million moves, and a failing one is kept nowhere to charge.
constexpr std::size_t kMinFailedReplayMoves = 4'000'000;

// One level of a collection, checked and mapped; or one that cannot be played, with its reason.
struct CollectionLevel {
    std::string title;  // "Title:", else the text line right above it, else its first comment; cut
    std::string reason;    // why it cannot be played ("has no player"), empty when it can
    std::string solution;  // a stored solution that replays to the end (l u r d, L U R D pushing)
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    std::vector<std::uint8_t> squares;  // cell words (CELL_* bits of the level data file), row-major
    std::uint32_t pieces = 0;           // squares with trash, on a can or not
    std::uint16_t playerRow = 0;
    std::uint16_t playerCol = 0;

    std::uint8_t word(int row, int col) const {
        return squares[static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(col)];
    }
    Cell cell(int row, int col) const;
    bool playable() const { return reason.empty(); }
};

struct LevelCollection {
    std::vector<CollectionLevel> levels;
};

// The nearest level after `index` (step +1) or before it (step -1) that can be played; `index`
// itself when there is none that way.
std::size_t playableStep(const LevelCollection& collection, std::size_t index, int step);

// The outcome of reading: the levels, or why the file was refused (a phrase such as "level 1 has
// no player", to follow the file's name).
struct CollectionRead {
    std::optional<LevelCollection> collection;
    std::string reason;
    bool cancelled = false;  // stopped through ReadProgress::cancel: nothing to tell the player
};

// Reads the levels drawn in `text`. A level can be played with exactly one player, no more pieces
// than goals, walls around the player's area, and rows and columns within the board's limits; one
// that breaks a rule stays in the list with its reason. A text in which no level can be played is
// refused with the reasons of its first levels. Sizes are checked before anything is allocated,
// and all levels together take no more than three times the text (see ReadBudget): a text that
// needs more is refused as soon as that is known. A solution stored after a level ("Solution"
// and lines of moves) is replayed, and kept only when it solves the level.
// `progress`, when given, is kept up to date and its cancel flag looked at as the lines go by.
CollectionRead parseCollection(std::string_view text, ReadProgress* progress = nullptr);

// Reads the file at `path`, in the XML format when it starts with markup, else in the plain one:
// refused without reading when it is not a regular file or is larger than kMaxCollectionFileBytes.
CollectionRead readCollectionFile(const std::string& path, ReadProgress* progress = nullptr);

// Why `path` cannot be read as a regular file, as a phrase to follow its name ("it cannot be
// found", "it is not a regular file", "it cannot be read (Permission denied)"); empty when it can.
// Opens it as openRegularFile does and closes it again.
std::string whyNotReadable(const std::string& path);

// "Cannot open level file NAME: REASON." with the last part of `path` as NAME.
std::string collectionRefusal(const std::string& path, const std::string& reason);

// True for names ending in .xsb, .sok, .txt or .slc, in any case.
bool isCollectionFileName(std::string_view name);

// A fresh cell array holding the level's squares, or null when it cannot be allocated.
CellArray cellsOf(const CollectionLevel& level, std::size_t limit = kMaxCells);
