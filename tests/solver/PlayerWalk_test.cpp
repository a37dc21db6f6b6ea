#include "solver/PlayerWalk.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A room of `rows` × `columns` with walls strewn over it, the player in the top left corner.
Puzzle strewnRoom(int rows, int columns, std::mt19937& random) {
    std::bernoulli_distribution wall(0.25);
    std::vector<std::string> drawing(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' '));
    for (std::string& row : drawing)
        for (char& cell : row)
            if (wall(random)) cell = 'X';
    drawing[0][0] = 'M';
    return *puzzleFromDrawingRows(drawing);
}

// The steps to a few stands agree with a walk over the whole area, on boards the bit sets take
// (one word to many) and on those that are too big or too wide for them.
TEST(PlayerWalk, StepsToStandsAgreeWithAWalkOfTheWholeArea) {
    const struct {
        int rows, columns;
    } shapes[] = {{5, 6}, {10, 10}, {14, 20}, {20, 23}, {30, 30}, {3, 70}};
    std::mt19937 random(11);
    for (const auto& shape : shapes) {
        for (int round = 0; round < 40; ++round) {
            const Puzzle p = strewnRoom(shape.rows, shape.columns, random);
            std::vector<std::uint16_t> open;
            for (int sq = 0; sq < p.size(); ++sq)
                if (!p.wall[static_cast<std::size_t>(sq)] && sq != p.player) open.push_back(static_cast<std::uint16_t>(sq));
            std::shuffle(open.begin(), open.end(), random);
            const std::size_t pieces = std::min<std::size_t>(open.size() / 3, 8);
            std::vector<std::uint16_t> trash(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(pieces));
            std::sort(trash.begin(), trash.end());
            // Free squares, one twice and the player's own among them.
            std::vector<std::uint16_t> wanted(open.begin() + static_cast<std::ptrdiff_t>(pieces), open.end());
            wanted.resize(std::min<std::size_t>(wanted.size(), 12));
            if (!wanted.empty()) wanted.push_back(wanted.front());
            wanted.push_back(static_cast<std::uint16_t>(p.player));

            PlayerWalk whole(p), stands(p);
            whole.walk(p.player, trash.data(), trash.size(), {});
            std::vector<int> steps;
            stands.stepsTo(p.player, trash.data(), trash.size(), wanted, steps);
            ASSERT_EQ(steps.size(), wanted.size());
            for (std::size_t k = 0; k < wanted.size(); ++k) {
                const int expected = whole.reached(wanted[k]) ? whole.steps(wanted[k]) : PlayerWalk::kOutOfReach;
                EXPECT_EQ(steps[k], expected) << shape.rows << "x" << shape.columns << " round " << round << " square "
                                              << wanted[k] << "\n"
                                              << drawPuzzle(p, std::vector<int>(trash.begin(), trash.end()), p.player);
            }
        }
    }
}

}  // namespace
