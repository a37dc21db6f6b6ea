#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/TextLevelHost.h"
#include "formats/ResumeFile.h"

#include <optional>

// Going on at the next start where play stopped: the file or pasted text in play, its level, and
// the moves made on it as undoable history.

// Where play stands now, or nothing when no level is in play or its source cannot be opened
// again (a paste too large to keep). The moves are kept only while the history reaches back to
// the level's start: a restored position cuts it off, and its level is then resumed at the start.
std::optional<ResumePoint> resumePointOf(const GameSession& session);

enum class ResumeOutcome {
    none,        // nothing was opened; the level in play stays
    levelOnly,   // the file is open again at a level, but the moves were not made (the level changed)
    withMoves,   // the level and every move are back
};

// Opens `point` again, on a session that has just loaded its first level. A built-in point is
// taken only when `session.settings.resumeBuiltIn` is on and names the level in play. A level is
// known by its content key: a collection whose level moved is opened at that level wherever it
// now lies; a level that is no longer there, or whose moves no longer fit, gets no moves. A file
// that cannot be read is passed over in silence: the player did not ask for it this time.
ResumeOutcome resumePlay(GameSession& session, GameHost& host, TextLevelHost& textHost, const ResumePoint& point);
