#pragma once

#include "game/RoomGenerator.h"

#include <optional>
#include <random>
#include <vector>

// Rooms built round one hard feature (the shape's `feature`), inside `rows` × `columns`:
//   goalRoom   a main area of random rectangles and, in a corner, a walled room holding every
//              can, the farthest squares from its door first, reached by `entrances` straight
//              one-wide passages
//   corridors  two to five small rooms in a row (one per 9 × 9 cell), each joined to the next by a one-wide
//              tunnel with one bend, the cans filling the last rooms
//   crowded    one small room of about two squares per piece, the cans a compact cluster
// Nothing when this try's random layout does not fit the pieces.
std::optional<Room> makeFeatureRoom(const RoomShape& shape, std::mt19937& random);

// Walking distance of every square to the nearest can, over floor, pieces ignored; squares
// no can reaches get a distance beyond any real one.
std::vector<int> distancesToCans(const Room& room);
