/*
 * Works out the first moves of a figure standing on a wall square, each with its own copy of the
 * level as that move leaves it. Where startsOnWall fails, the list is empty.
 */
#include "solver/WallStart.h"

#include <algorithm>
#include <cctype>

bool startsOnWall(const Puzzle& p) {
    return p.player >= 0 && p.player < p.size() && p.wall[static_cast<std::size_t>(p.player)] != 0;
}

std::vector<MoveOffWall> movesOffWall(const Puzzle& p) {
    std::vector<MoveOffWall> moves;
    if (!startsOnWall(p)) return moves;
    auto trashAt = [&](int sq) { return std::binary_search(p.trash.begin(), p.trash.end(), sq); };
    for (int dir = 0; dir < 4; ++dir) {
        const int d = directionOffset(p, dir), to = p.player + d, beyond = to + d;
        // The frame of wall keeps `to` on the grid; `beyond` is checked only past an open `to`.
        if (p.wall[static_cast<std::size_t>(to)]) continue;
        MoveOffWall move{.letter = kDirectionLetters[dir], .after = p};
        move.after.player = to;
        if (trashAt(to)) {
            if (beyond < 0 || beyond >= p.size() || p.wall[static_cast<std::size_t>(beyond)] || trashAt(beyond)) continue;
            std::replace(move.after.trash.begin(), move.after.trash.end(), to, beyond);
            // The trash lookup above is a binary search, so the list must stay sorted: pushing 20
            // to 30 in {20, 25} gives {30, 25} until this sorts it.
            std::sort(move.after.trash.begin(), move.after.trash.end());
            move.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(move.letter)));
        }
        moves.push_back(std::move(move));
    }
    return moves;
}
