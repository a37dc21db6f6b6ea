#pragma once

#include <cstdint>

// The options that outlive a run (the level in play is kept in GameSession).
struct Settings {
    std::int16_t tileSize = 18;         // edge of a tile in pixels: 18..47
    std::uint16_t backgroundColor = 8;  // colour index of background squares: 0..15
    std::int32_t soundOn = 1;           // 0 = off, anything else = on
    // Kept beside the four items above, under a key of its own.
    bool solvabilityWatch = false;
    // The next start goes on with the built-in level as it was left, as it always does for files.
    bool resumeBuiltIn = false;
};
