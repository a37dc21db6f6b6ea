#pragma once

#include "game/Speaker.h"
#include "formats/Tune.h"

// Sounds the tune step by step; returns when it has ended, after kMaxTuneMs at the latest. An empty
// tune returns at once.
void playTune(const Tune& tune, Speaker& speaker);
