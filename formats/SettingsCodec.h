#pragma once

#include "formats/ProfileStore.h"
#include "formats/Settings.h"

#include <cstdint>

constexpr std::string_view kProfileApp = "Scrubbix";

// Reads the four items "Current Level", "Bitmap Size", "Background Color" and "Sound"; a missing
// item, or one outside the range the program gives it, takes its default (0, 18, 8, 1). True when
// the tile size came from the store; a first run may then pick one that suits the screen.
bool readSettings(ProfileStore& store, std::uint16_t& level, Settings& settings);
// Writes the four items as 4-byte little-endian integers.
void writeSettings(ProfileStore& store, std::uint16_t level, const Settings& settings);

// The options the game added later, each under its own item, so the four above stay as they were:
// "Solvability Watch" and "Resume Position" (each 0 or 1, default 0), "Status Bar" (0 or 1,
// default 1), "Fit To Window" (0 or 1, default 0), "Playback Speed" (0..3, default 1) and
// "Board Colours" (0 as the desktop, 1 standard, 2 dark, 3 high contrast; default 0), each
// written once it was ever changed.
void readAddedSettings(ProfileStore& store, Settings& settings);
void writeAddedSettings(ProfileStore& store, const Settings& settings);
