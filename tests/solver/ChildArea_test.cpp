#include "solver/ChildArea.h"

#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// A room of `rows` × `columns` with walls strewn over it, the player anywhere: in a corner the
// player's square would be the lowest of every area it is in.
Puzzle strewnRoom(int rows, int columns, double walls, std::mt19937& random) {
    std::bernoulli_distribution wall(walls);
    std::vector<std::string> drawing(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' '));
    for (std::string& row : drawing)
        for (char& cell : row)
            if (wall(random)) cell = 'X';
    drawing[random() % drawing.size()][random() % drawing[0].size()] = 'M';
    return *puzzleFromDrawingRows(drawing);
}

// Every push and pull open from a position, pieces strewn thick enough to fence regions and
// cut corridors: the area told from the parent's is the area a walk of the child finds.
TEST(ChildArea, LowestSquareAgreesWithAWalkOfTheChild) {
    const struct {
        int rows, columns;
        double walls;
    } shapes[] = {{5, 6, 0.1}, {8, 8, 0.25}, {10, 14, 0.2}, {3, 30, 0.1}, {12, 12, 0.35}};
    std::mt19937 random(5);
    int moves = 0;
    for (const auto& shape : shapes) {
        for (int round = 0; round < 60; ++round) {
            const Puzzle p = strewnRoom(shape.rows, shape.columns, shape.walls, random);
            std::vector<std::uint16_t> open;
            for (int sq = 0; sq < p.size(); ++sq)
                if (!p.wall[static_cast<std::size_t>(sq)] && sq != p.player) open.push_back(static_cast<std::uint16_t>(sq));
            std::shuffle(open.begin(), open.end(), random);
            std::vector<std::uint16_t> trash(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(open.size() / 4));
            std::sort(trash.begin(), trash.end());
            std::vector<std::uint8_t> occupied = occupiedBy(p, trash);
            PlayerWalk parent(p), child(p);
            ChildArea area(p);
            parent.walk(p.player, trash.data(), trash.size(), {});
            for (std::size_t k = 0; k < trash.size(); ++k) {
                for (int dir = 0; dir < 4; ++dir) {
                    const int d = directionOffset(p, dir), from = trash[k], to = from + d;
                    auto freeAt = [&](int sq) {
                        return !p.wall[static_cast<std::size_t>(sq)] && !occupied[static_cast<std::size_t>(sq)];
                    };
                    if (!freeAt(to)) continue;
                    std::vector<std::uint16_t> next = trash;
                    next[k] = static_cast<std::uint16_t>(to);
                    std::sort(next.begin(), next.end());
                    // A push from the stand behind, the player then on `from`; a pull from
                    // `to`, the player then one further.
                    const bool push = parent.reached(from - d), pull = parent.reached(to) && freeAt(to + d);
                    for (const int player : {push ? from : -1, pull ? to + d : -1}) {
                        if (player < 0) continue;
                        child.walk(player, next.data(), next.size(), {});
                        ++moves;
                        EXPECT_EQ(area.lowest(parent, occupied, next.data(), next.size(), from, to, player), child.lowest())
                            << "moved " << from << " to " << to << ", player on " << player << "\n"
                            << drawPuzzle(p, std::vector<int>(trash.begin(), trash.end()), p.player);
                    }
                }
            }
        }
    }
    EXPECT_GT(moves, 1000);
}

}  // namespace
