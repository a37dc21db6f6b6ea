/*
 * Generates three levels for each of four room shapes and proves from the drawn squares that the
 * asked-for feature is there, then solves each level and plays the solution through. A drawing
 * becomes a Squares grid whose squares are numbered row * width + column, so sets of squares are
 * plain sets of ints. Flood fills over that grid with some squares closed show how many doors shut
 * the cans off, and a scan of rows and columns finds tunnels. The table of kinds pairs each shape
 * with its own check, and the one test walks the table.
 */
#include "solver/Solver.h"
#include "game/RoomGenerator.h"

#include "tests/support/PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// A drawing read back as squares: floor is anything but wall and background.
struct Squares {
    // Rows may differ in length; a position past the end of its own row reads as wall.
    std::vector<std::string> rows;
    // The longest row's length, which is the stride of every square number, so it must be set
    // before all or reach is called.
    int width = 0;
    char at(int r, int c) const {
        // Out of range reads as wall, so callers can look at neighbours of edge squares without
        // checking bounds first.
        if (r < 0 || c < 0 || r >= static_cast<int>(rows.size()) || c >= static_cast<int>(rows[static_cast<std::size_t>(r)].size())) return 'X';
        return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    bool floor(int r, int c) const { return at(r, c) != 'X' && at(r, c) != 'B'; }
    bool can(int r, int c) const { return at(r, c) == 'C' || at(r, c) == 'F' || at(r, c) == 'P'; }
    // Takes a member test such as floor or can, and returns the squares that pass it in ascending
    // order of number.
    std::vector<int> all(bool (Squares::*test)(int, int) const) const {
        std::vector<int> out;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < width; ++c)
                if ((this->*test)(r, c)) out.push_back(r * width + c);
        return out;
    }
    // Floor reached from `from` without stepping on `closed`.
    std::set<int> reach(int from, const std::set<int>& closed) const {
        // The start is counted as reached without being tested against `closed`, so callers have
        // to rule out a closed start themselves.
        std::set<int> seen{from};
        std::vector<int> queue{from};
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int r = queue[head] / width, c = queue[head] % width;
            for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                // Beside an edge this number can name a square of another row: with width 6, going
                // left from row 2, column 0 gives 11, which is row 1, column 5. The floor test
                // below uses row and column and turns such a step down before the number counts.
                const int n = (r + dr) * width + c + dc;
                if (floor(r + dr, c + dc) && !closed.count(n) && seen.insert(n).second) queue.push_back(n);
            }
        }
        return seen;
    }
};

Squares squaresOf(const LevelDrawing& level) {
    Squares s{level.rows, 0};
    for (const std::string& row : level.rows) s.width = std::max(s.width, static_cast<int>(row.size()));
    return s;
}

// Closing `doors` cuts every can off from the rest: the cans lie in a room of their own, no
// larger than twice their number, with the rest of the floor outside.
bool cansBehind(const Squares& s, const std::set<int>& doors) {
    const std::vector<int> cans = s.all(&Squares::can), floor = s.all(&Squares::floor);
    // A can may not itself be a door. This also keeps the fill below from starting on a closed
    // square; the fill needs at least one can to start from.
    for (int d : doors)
        if (std::count(cans.begin(), cans.end(), d)) return false;
    const std::set<int> room = s.reach(cans.front(), doors);
    const bool allCans = std::all_of(cans.begin(), cans.end(), [&](int c) { return room.count(c) > 0; });
    // With 4 cans the room may hold at most 8 squares. Doors are not part of the room, so they are
    // added before comparing, and the strict comparison demands at least one floor square outside.
    return allCans && room.size() <= 2 * cans.size() && room.size() + doors.size() < floor.size();
}

// Tries every single square before any pair, so 2 means that no single door does it, and 0 that
// neither one nor two do. The pair loop takes a < b to try each pair once.
int doorsOfTheCans(const Squares& s) {
    const std::vector<int> floor = s.all(&Squares::floor);
    for (int a : floor)
        if (cansBehind(s, {a})) return 1;
    for (int a : floor)
        for (int b : floor)
            if (a < b && cansBehind(s, {a, b})) return 2;
    return 0;
}

// The longest straight run of floor walled on both sides across it.
int longestTunnel(const Squares& s) {
    int longest = 0;
    const int height = static_cast<int>(s.rows.size());
    for (bool across : {true, false}) {
        for (int line = 0; line < (across ? height : s.width); ++line) {
            int run = 0;
            for (int k = 0; k < (across ? s.width : height); ++k) {
                const int r = across ? line : k, c = across ? k : line;
                // Across a row the squares above and below must be closed, down a column those
                // left and right. The drawing's edge counts as closed, because at answers wall
                // there.
                const bool walled = s.floor(r, c) && (across ? !s.floor(r - 1, c) && !s.floor(r + 1, c) : !s.floor(r, c - 1) && !s.floor(r, c + 1));
                run = walled ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
    }
    return longest;
}

struct Kind {
    const char* name;
    RoomShape shape;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*check)(const Squares&, int pieces);
};

const Kind kKinds[] = {
    {"goal room, one door",
     {.rows = 10, .columns = 14, .pieces = 4, .rectangles = 6, .pillars = 2, .feature = RoomFeature::goalRoom, .entrances = 1, .outward = 80},
     [](const Squares& s, int) { EXPECT_EQ(doorsOfTheCans(s), 1); }},
    {"goal room, two doors",
     {.rows = 10, .columns = 14, .pieces = 5, .rectangles = 6, .pillars = 2, .feature = RoomFeature::goalRoom, .entrances = 2, .outward = 80},
     [](const Squares& s, int) { EXPECT_EQ(doorsOfTheCans(s), 2); }},
    {"corridors",
     {.rows = 9, .columns = 18, .pieces = 3, .feature = RoomFeature::corridors, .outward = 80},
     [](const Squares& s, int) { EXPECT_GE(longestTunnel(s), 3); }},
    {"crowded",
     {.rows = 10, .columns = 10, .pieces = 5, .feature = RoomFeature::crowded, .outward = 80},
     [](const Squares& s, int pieces) {
         // For the 5 pieces of this shape the limit is 23 floor squares, cans included.
         EXPECT_LE(s.all(&Squares::floor).size(), static_cast<std::size_t>(3 * pieces + 8));
         EXPECT_EQ(static_cast<int>(s.all(&Squares::can).size()), pieces);
     }},
};

// Each kind of room: the feature is there in the drawing, at least half the pieces start off
// their cans, and the level is solved, its solution played through by the game's rules.
TEST(FeatureRooms, EachKindHasItsFeatureAndIsSolvable) {
    for (const Kind& kind : kKinds) {
        const std::vector<LevelDrawing> levels = levelSet(kind.shape, 1, 3, 100);
        ASSERT_EQ(levels.size(), 3u) << kind.name;
        for (const LevelDrawing& level : levels) {
            std::string board;
            for (const std::string& row : level.rows) board += row + "\n";
            SCOPED_TRACE(std::string(kind.name) + "\n" + board);
            const Squares s = squaresOf(level);
            kind.check(s, kind.shape.pieces);
            int onCans = 0;
            for (const std::string& row : level.rows) onCans += static_cast<int>(std::count(row.begin(), row.end(), 'F'));
            // With 5 pieces at most 2 may start on a can, since 2 * 3 is already more than 5.
            EXPECT_LE(2 * onCans, kind.shape.pieces);
            const auto puzzle = puzzleFromDrawingRows(level.rows);
            ASSERT_TRUE(puzzle.has_value());
            const SolveResult r = solveAny(*puzzle, {.maxNodes = 2'000'000});
            // Stops here if the search ran out of nodes, as there would be no solution to play.
            ASSERT_EQ(r.status, SolveStatus::solved);
            // Drops the line break after the last row, which the loop above added.
            board.pop_back();
            playThrough(board, r.solution, r.moves, r.pushes);
        }
    }
}

}  // namespace
