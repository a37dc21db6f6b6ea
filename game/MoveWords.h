#pragma once

#include "core/rules/MoveReplay.h"

#include <cstdint>
#include <string>

// What one move key did, as the player is told it when the board cannot be seen.
enum class MoveKind : std::uint8_t { made, undone, redone, nothingToUndo, nothingToRedo };

struct MoveReport {
    MoveKind kind = MoveKind::made;
    MoveFit fit = MoveFit::step;  // a made, undone or redone move: what it did or would have done
    std::uint8_t direction = 0;   // MoveHistory's numbers: up, down, right, left
    bool ontoCan = false;         // the pushed piece came to rest on a can
    bool offCan = false;          // the pushed piece left a can
    int row = 0;                  // where the figure stands afterwards, 0-based
    int column = 0;
};

// The report in the player's language, the row or column the figure is in afterwards read as a
// grid is read (only the one that changed): "stepped right, column 5", "pushed a piece down onto
// a can, row 4", "could not move left: a wall", "nothing to undo".
std::string moveWords(const MoveReport& report);
