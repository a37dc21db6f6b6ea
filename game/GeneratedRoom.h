#pragma once

#include "game/EditorGrid.h"

#include <optional>

// What the editor's Generate asks for: the room's size inside its walls, the pieces, the seed.
struct GenerateRequest {
    int rows = 8;
    int columns = 8;
    int pieces = 3;
    unsigned seed = 1;
};

// A room from the room generator, solvable by construction, the same for the same request;
// nothing when no room of that shape came out. Takes up to a second or so: not for the UI thread.
std::optional<EditorGrid> generatedRoom(const GenerateRequest& request);
