#pragma once

#include <cstdint>

// The options that outlive a run (the level in play is kept in GameSession).
struct Settings {
    std::int16_t tileSize = 18;         // edge of a tile in pixels: 18..47
    std::uint16_t backgroundColor = 8;  // colour index of background squares: 0..15
    std::int32_t soundOn = 1;           // 0 = off, anything else = on
    // Kept beside the four items above, each under a key of its own.
    bool solvabilityWatch = false;
    // The next start goes on with the built-in level as it was left, as it always does for files.
    bool resumeBuiltIn = false;
    bool statusBar = true;     // the bar under the board; off gives the window of the board alone
    bool fitToWindow = false;  // tiles fill a window the player sizes, instead of `tileSize`
    std::uint8_t playbackSpeed = 1;  // 0 slow, 1 normal, 2 fast, 3 instant: Show Solution, Replay My Best
    std::uint8_t boardColours = 0;   // 0 as the desktop, 1 standard, 2 dark, 3 high contrast
};
