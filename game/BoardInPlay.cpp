/*
 * Drops what belonged to the old board and recounts loose trash from the new one, which must
 * already be in place.
 */
#include "game/BoardInPlay.h"

void boardReplaced(GameSession& session) {
    session.history.clear();
    session.pushes = 0;
    session.looseTrash = countLooseTrash(session.board);
    ++session.boardGeneration;
    ++session.positionStamp;
    session.helped = false;
    session.marks = {};
}
