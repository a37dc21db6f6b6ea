#pragma once

#include "formats/ScoreFile.h"

#include <filesystem>

// Where the score file of a run is, and how it came to be opened there.
struct ScoreLocation {
    enum class Place { none, gameFolder, userFolder };
    Place place = Place::none;
    std::filesystem::path path;  // the file in use; empty when none could be opened
    bool copied = false;         // the user's file was made just now from the game folder's scores
};

// Opens the score file of a run and returns where it is:
// - in `workingDir` when it is a game folder (`gameFolder`: it holds the level data file) and its
//   score file (any case) opens for update, or is missing and can be created there;
// - else `userFolder`/Scrubbix.SCO, created with its folders on first use. When the game folder
//   has a score file that cannot be opened for update (read-only, another user's, a link, a FIFO)
//   and the user has no score file yet, the game folder's file, if it is a regular file that can
//   be read, is copied byte for byte first, so no score is lost.
// Nothing is ever written outside these two places. `place` is none when neither opens.
ScoreLocation openRunScoreFile(ScoreFile& file, const std::filesystem::path& workingDir, bool gameFolder,
                               const std::filesystem::path& userFolder);
