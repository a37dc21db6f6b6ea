#include "solver/StuckPieces.h"

#include "solver/Deadlock.h"
#include "solver/PushDistances.h"

#include <cstddef>

std::vector<int> stuckPieces(const Puzzle& puzzle) {
    const PushDistances distances(puzzle);
    DeadlockCheck deadlock(puzzle, distances);
    std::vector<std::uint8_t> occupied(static_cast<std::size_t>(puzzle.size()), 0);
    for (int sq : puzzle.trash) occupied[static_cast<std::size_t>(sq)] = 1;
    std::vector<int> stuck;
    for (int sq : puzzle.trash) {
        if (puzzle.can[static_cast<std::size_t>(sq)]) continue;
        if (distances.dead(sq) || deadlock.deadlocked(occupied, sq)) stuck.push_back(sq);
    }
    return stuck;
}
