#pragma once

#include "game/AssistMarks.h"
#include "game/PlayedLevel.h"
#include "game/SavedPosition.h"
#include "game/StatusBar.h"
#include "game/WorkAside.h"
#include "core/rules/Board.h"
#include "core/rules/Facing.h"
#include "core/rules/MoveHistory.h"
#include "formats/LevelDataFile.h"  // kLevelCount, the range of `level`
#include "formats/RecordFile.h"
#include "formats/ScoreFile.h"
#include "formats/Settings.h"
#include "formats/SnapshotFile.h"
#include "formats/SolutionFile.h"
#include "formats/Tune.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>

constexpr std::size_t kStatusTextSize = 260;  // terminator included

// The one game state. Owned by the program's entry and passed to every rule; never global.
struct GameSession {
    std::uint16_t level = 0;  // 0-based index, 0..49 (shown 1-based)
    std::int32_t moves = 0;
    std::int32_t pushes = 0;  // the moves among them that pushed a piece; every board put in play starts it at 0
    std::int16_t playerRow = 0;
    std::int16_t playerCol = 0;
    std::uint16_t facing = FACING_LEFT;
    Board board;
    SavedPosition saved;
    std::array<char, kStatusTextSize> statusText{};  // what the title shows after the name
    std::recursive_mutex boardLock;  // held while the board is replaced, restored or painted
    PlayedLevel played;  // built-in unless a text or collection level is in play
    LevelOrigin opened;  // the file or pasted text the level in play came from, for the next start

    // Kept by the moves and by boardReplaced(), which every load and restore ends with.
    MoveHistory history;          // the moves since the board was put in play, for undo and redo
    std::size_t looseTrash = 0;   // pieces of trash off a can: the level is complete at 0
    std::uint32_t boardGeneration = 0;  // grows with every board put in play
    std::uint64_t positionStamp = 0;    // grows with every move, undo and board put in play
    // A hint was taken or a solution shown on this level since it was loaded: its completion
    // stores no best. A restored position keeps it.
    bool helped = false;
    AssistMarks marks;  // what the solver's help shows on the board
    StatusBarState statusBar;  // the note, progress and bests of the bar under the board

    // What the rest of the run keeps beside the game itself; opened and loaded by start-up.
    Settings settings;
    Tunes tunes;
    std::FILE* levelDataFile = nullptr;  // the level data file, read only
    ScoreFile scoreFile;
    RecordFile records;  // best scores of levels from files
    SolutionFile solutions;  // the moves of each level's best completion
    SnapshotFile snapshots;  // named positions of every level, by the level's content
    bool toldRecordsInMemory = false;  // the player knows that `records` has no file
    std::uint32_t randomState = 0;
    // Where the open-file dialog starts: the folder of the example collections, then the folder
    // of the file last chosen. Empty for the working directory.
    std::string openFolder;

    // Where stores and collection reads run so the window stays alive; in place when none.
    WorkAside* workAside = nullptr;

    // Largest cell array any loader or copy may allocate; lowered by tests to make it fail.
    std::size_t cellLimit = kMaxCells;
};
