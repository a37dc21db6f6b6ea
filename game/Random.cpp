/*
 * The session holds the generator's whole state, so equal seeds give equal sequences, and each
 * draw changes the next.
 */
#include "game/Random.h"

void seedRandom(GameSession& session, unsigned minutes, unsigned hundredths) {
    session.randomState = static_cast<std::uint16_t>(hundredths * 256 + minutes);
}

std::uint16_t nextRandom(GameSession& session) {
    session.randomState = session.randomState * 1103515245u + 12345u;
    return static_cast<std::uint16_t>((session.randomState >> 16) & 0x7FFF);
}
