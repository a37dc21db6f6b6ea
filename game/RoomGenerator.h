#pragma once

#include "formats/LevelDrawing.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// The hard feature a room is built round; plain rooms are unions of random rectangles.
enum class RoomFeature {
    plain,
    goalRoom,   // every can packed in a room of its own behind one or two entrance squares
    corridors,  // rooms joined by long one-wide tunnels, the cans in the last room
    crowded,    // one small room, many pieces round a tight cluster of cans, little free floor
};

// What kind of level to make: room size inside the walls, pieces, how much backward play.
struct RoomShape {
    int rows = 6;
    int columns = 8;
    int pieces = 3;
    int rectangles = 4;              // the room is the union of this many random rectangles
    int span = 3;                    // the shorter side of a rectangle is at most this
    int pillars = 3;                 // single wall squares dropped inside
    std::size_t maxPositions = 400'000;  // backward search gives up widening beyond this
    int starts = 6;                  // positions of the deepest layer offered per room
    RoomFeature feature = RoomFeature::plain;
    int entrances = 1;               // into the goal room: one or two
    int outward = 0;                 // percent of scrambling pulls that drag a piece far from the cans
};

// A random room with cans: squares row-major in a grid `columns` wide with a ring of spare
// squares round it; `floor` 1 where the player may walk.
struct Room {
    int rows = 0, columns = 0;
    std::vector<std::uint8_t> floor, can;
};

// A room of the shape's feature, or nothing when this try made none worth keeping.
std::optional<Room> makeRoom(const RoomShape& shape, std::mt19937& random);

// All wall, `rows` × `columns` inside the ring of spare squares, no cans.
Room emptyRoom(const RoomShape& shape);

// Floor laid as the union of the shape's random rectangles, its pillars then dropped inside.
void addRectangles(Room& room, const RoomShape& shape, std::mt19937& random);

// Keeps only the largest 4-connected floor area.
void keepLargestArea(Room& room);

// Plays backwards from the solved position (every piece on a can) breadth first, pulling one
// piece a step at a time, and returns levels made of positions from the deepest layer reached:
// the ones that take the most pushes to solve, solvable by construction.
std::vector<LevelDrawing> deepestLevels(const Room& room, const RoomShape& shape, std::mt19937& random);

// A level made by random pulls from the solved position: `pulls` times a piece next to the
// player's area is pulled one square, the player walking there first. Solvable by construction
// (the pulls played backwards), far from solved when `pulls` is large. Nothing when no piece
// can ever be pulled. With `outward` above 0, that percent of the pulls become drags: one piece
// pulled along a planned path far from the cans, so pieces leave goal rooms and cross tunnels;
// the player then starts in the largest free area and keeps room to move.
std::optional<LevelDrawing> scrambledLevel(const Room& room, int pulls, std::mt19937& random, int outward = 0);

// `count` levels of one kind, the same for the same seed: one room per try (seed, seed + 1, ...),
// from the deepest layer of its backward play, or scrambled by `pulls` when that is above 0.
// Closed by walls with one player and a can for every piece, by construction; any size.
std::vector<LevelDrawing> levelSet(const RoomShape& shape, unsigned seed, int count, int pulls = 0);
