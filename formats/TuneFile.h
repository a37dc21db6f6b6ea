#pragma once

#include "formats/Tune.h"

#include <cstdio>

constexpr const char* kTuneFileName = "scrubbix.$$a";
constexpr std::size_t kTuneTitleSize = 25;

// Loads section `key` of the tune file at `path` into `tune`. Returns the section's status (0 also
// when no section has the key), or the positive errno of a failed open, leaving `tune` as it was;
// anything but a regular file fails to open (EINVAL), so a FIFO under the name never blocks.
// `title`, when given, receives the 25 title characters, unterminated.
int loadTune(const char* path, char key, Tune& tune, char* title);
// Reads one section from an open text stream: 0 loaded or key absent, -1 no tempo line, -2 no tone
// (also at tempo 0 or when memory runs out), -3 stream already at its end, 2 read error. A step
// line whose duration code is outside 0..15 or whose pitch is outside 0..63 ends the section, and
// so does the step that reaches kMaxTuneMs, cut to end there.
// `tune` is emptied first and left empty unless the status is 0.
int parseTuneSection(std::FILE* stream, char key, Tune& tune, char* title);
