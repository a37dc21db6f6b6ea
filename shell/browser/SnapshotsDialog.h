#pragma once

#include <cstdint>
#include <functional>

struct GameSession;
class GameHost;
class QWidget;

constexpr int kSnapshotsHelpPanel = 2292;

// Game > Snapshots...: the named positions of the level in play, newest first, each with its
// picture, moves, pushes and the time it was taken. "Take Snapshot" keeps the board as it stands
// under a name the player gives; "Restore" (Enter, a double click) puts the highlighted one in
// play and closes; "Rename" and "Delete" change the list. Modal to `owner`. `nowMs` tells the
// time a snapshot is taken, in milliseconds since 1970.
void runSnapshotsDialog(QWidget* owner, GameSession& session, GameHost& host, std::function<std::uint64_t()> nowMs);
