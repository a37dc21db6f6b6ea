#pragma once

#include "game/MoveWords.h"
#include "game/Speaker.h"

#include <cstdint>

// What the game rules ask of the window around them. The shell implements it with Qt; tests with
// a recording fake. Every call happens on the thread that runs the rules.
class GameHost : public Speaker {
public:
    // Shows the product name, " - " and the session's statusText (or "Untitled") in the title.
    virtual void updateTitle() = 0;
    // Sizes and centres the window for the board at tile size `tileSize` and marks the whole
    // board for repainting. Does not store `tileSize`.
    virtual void fitWindowToBoard(std::int16_t tileSize) = 0;
    // Marks the one square (row, col) of the board for repainting; unchecked.
    virtual void invalidateSquare(std::int16_t row, std::int16_t col) = 0;
    // Marks the whole client area for repainting; a paint that finds no board loads level `level`.
    virtual void invalidateBoard() = 0;
    // Runs the level-complete dialog modally. Its "Next Level" button advances the session's level.
    virtual void runLevelCompleteDialog() = 0;
    // Runs the Select Level dialog modally: 0 after OK, having set the session's level; anything
    // else after Cancel, having changed nothing.
    virtual int runSelectLevelDialog() = 0;
    // What a move key did (or why it did nothing), after the board shows it; for players who
    // cannot see the board. Nothing by default.
    virtual void tellMove(const MoveReport& /*report*/) {}
};
