#pragma once

#include "formats/ScoreFile.h"

#include <filesystem>
#include <string>

// Where the score file of a run is, and how it came to be opened there.
struct ScoreLocation {
    enum class Place { none, gameFolder, userFolder };
    Place place = Place::none;
    std::filesystem::path path;  // the file in use; empty when none could be opened
    bool copied = false;         // the user's file was made just now from the game folder's scores
    // Open for reading only: the folder cannot be written but a score file is there. The run's
    // bests then live in memory; `error` says why the file could not be opened for update.
    bool readOnly = false;
    std::filesystem::path tried;  // where the file was to be opened or made last, when that failed
    int error = 0;                // the errno of that failure
    bool noUserFolder = false;    // there was no user folder to fall back on
};

// For the player: where the score file could not be opened or made, and why.
std::string scoreLocationProblem(const ScoreLocation& location);

// Opens the score file of a run and returns where it is:
// - in `workingDir` when it is a game folder (`gameFolder`: it holds the level data file) and its
//   score file (any case) opens for update, or is missing and can be created there;
// - else `userFolder`/Scrubbix.SCO, created with its folders on first use. When the game folder
//   has a score file that cannot be opened for update (read-only, another user's, a link, a FIFO)
//   and the user has no score file yet, the game folder's file, if it is a regular file that can
//   be read, is copied byte for byte first, so no score is lost.
// Nothing is ever written outside these two places. When neither opens for update but a score
// file is there to read (the user's, else the game folder's), it is opened for reading only.
// `place` is none when nothing opens; `tried` and `error` then say where and why.
ScoreLocation openRunScoreFile(ScoreFile& file, const std::filesystem::path& workingDir, bool gameFolder,
                               const std::filesystem::path& userFolder);
