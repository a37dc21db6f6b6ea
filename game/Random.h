#pragma once

#include "game/GameSession.h"

#include <cstdint>

// Seeds the generator from the clock: hundredths (0..99) in the high byte, minutes (0..59) low.
void seedRandom(GameSession& session, unsigned minutes, unsigned hundredths);
// The next number of the linear congruential generator, 0..32767.
std::uint16_t nextRandom(GameSession& session);
