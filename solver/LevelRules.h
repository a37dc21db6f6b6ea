#pragma once

#include "formats/LevelDrawing.h"

#include <string>
#include <vector>

// The shape every level we ship keeps, beyond being solvable.
constexpr int kMaxLevelColumns = 20;
constexpr int kMaxLevelRows = 16;

// What is wrong with a drawing as a level to ship, one line per fault; empty when nothing is.
// Checked: size, letters, one player, as many cans as trash, the play area closed by walls,
// background exactly outside the walls, no floor inside that the player can never reach.
std::vector<std::string> levelProblems(const LevelDrawing& level);

// The same text for two drawings exactly when one is the other turned and/or mirrored; all
// floor letters count as one.
std::string canonicalDrawing(const LevelDrawing& level);

// Pieces of trash in a drawing (loose and on cans).
int trashCount(const LevelDrawing& level);
