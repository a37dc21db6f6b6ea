#pragma once

#include "game/EditorGrid.h"

#include <cstdint>
#include <string>
#include <vector>

// What the editor tells the maker while drawing: the faults that keep the room from being a
// level the game can play.
struct EditorChecks {
    int figures = 0;
    int pieces = 0;  // trash, on a can or not
    int cans = 0;
    bool closed = false;   // the figure's area meets no edge of the room (false without one figure)
    bool solved = false;   // every piece on a can already
    std::vector<std::uint32_t> outOfReach;  // pieces off a can and empty cans the figure never reaches

    // Whether the room may go to the solver and be played.
    bool playable() const { return figures == 1 && pieces == cans && pieces > 0 && closed && outOfReach.empty() && !solved; }
};

// The checks of `grid`. The figure's area is every square it can walk to with the pieces taken
// away: what walls enclose. Outside squares are floor in play, so they count as open.
EditorChecks checkRoom(const EditorGrid& grid);

// The checks as the line under the board says them: the faults, or that the room can be played.
std::string checksText(const EditorChecks& checks);
