#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "formats/SnapshotFile.h"

#include <cstdint>
#include <optional>
#include <string>

// Named positions of the level in play, any number of them, kept by the level's content.

// The pushes among the moves of the history since the board was put in play.
std::uint32_t pushesInPlay(const GameSession& session);

// The content key the level in play keeps its snapshots under; nothing without a level.
std::optional<std::uint64_t> snapshotLevelKey(const GameSession& session);

// The board in play as it stands, named `name`, taken at `takenMs` (ms since 1970). The moves from
// the level's start go with it while the history reaches back there.
std::optional<Snapshot> snapshotInPlay(const GameSession& session, std::string name, std::uint64_t takenMs);

// Puts `snapshot` in play on its level: replayed from the level's start where its moves are known,
// so that they can be undone; else the board as kept, with its move count. False, changing
// nothing, when it belongs to another level or does not fit the board in play.
bool restoreSnapshot(GameSession& session, GameHost& host, const Snapshot& snapshot);
