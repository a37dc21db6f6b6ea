#include "game/LevelLoading.h"
#include "core/rules/CellWords.h"
#include "solver/GreedySearch.h"
#include "solver/Improve.h"
#include "solver/Solver.h"
#include "game/RoomGenerator.h"

#include "game/Moves.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/PlayThrough.h"
#include "tests/support/SolverBoards.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct Optimum {
    bool solvable = false;
    int moves = 0;
    int pushes = 0;  // fewest among the shortest
};

// The rules played out square by square: breadth first over every (player, trash) position,
// one layer per move, the fewest pushes of each position kept within its layer.
Optimum breadthFirst(const std::string& drawing) {
    std::vector<std::string> g = lines(drawing);
    std::size_t width = 0;
    for (auto& row : g) width = std::max(width, row.size());
    for (auto& row : g) row.resize(width, ' ');
    const int rows = static_cast<int>(g.size()), cols = static_cast<int>(width);
    auto letter = [&](int r, int c) { return g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    auto isCan = [&](int r, int c) { char ch = letter(r, c); return ch == 'C' || ch == 'F' || ch == 'P'; };
    using Position = std::pair<int, std::set<int>>;  // player r*cols+c, trash squares
    Position start;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const char ch = letter(r, c);
            if (ch == 'M' || ch == 'P') start.first = r * cols + c;
            if (ch == 'T' || ch == 'F') start.second.insert(r * cols + c);
        }
    }
    auto done = [&](const Position& p) {
        for (int sq : p.second) if (!isCan(sq / cols, sq % cols)) return false;
        return true;
    };
    std::set<Position> seen{start};
    std::map<Position, int> layer{{start, 0}};
    for (int moves = 0; !layer.empty(); ++moves) {
        int best = -1;
        for (const auto& [p, pushes] : layer) {
            if (done(p) && (best < 0 || pushes < best)) best = pushes;
        }
        if (best >= 0) return {true, moves, best};
        std::map<Position, int> next;
        for (const auto& [p, pushes] : layer) {
            constexpr int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
            for (int d = 0; d < 4; ++d) {
                const int r = p.first / cols + dr[d], c = p.first % cols + dc[d];
                if (r < 0 || c < 0 || r >= rows || c >= cols || letter(r, c) == 'X') continue;
                Position q{r * cols + c, p.second};
                int push = 0;
                if (p.second.count(r * cols + c)) {
                    const int r2 = r + dr[d], c2 = c + dc[d];
                    if (r2 < 0 || c2 < 0 || r2 >= rows || c2 >= cols || letter(r2, c2) == 'X' ||
                        p.second.count(r2 * cols + c2)) continue;
                    q.second.erase(r * cols + c);
                    q.second.insert(r2 * cols + c2);
                    push = 1;
                }
                if (seen.count(q) && !next.count(q)) continue;
                seen.insert(q);
                auto [it, fresh] = next.emplace(q, pushes + push);
                if (!fresh) it->second = std::min(it->second, pushes + push);
            }
        }
        layer = std::move(next);
    }
    return {};
}

// Small boards: traps, pieces in each other's way, trash on cans that has to move off again.
const char* const kBoards[] = {
    // One push.
    "XXXXX\nXMTCX\nXXXXX",
    // Walk around, then push back the other way.
    "XXXXXX\nX CT X\nX   MX\nXXXXXX",
    // Two pieces, one of them already home.
    "XXXXXXX\nXMTCF X\nX     X\nXXXXXXX",
    // The filled can is in the way and must be emptied and filled again.
    "XXXXXXX\nXMFT CX\nX X   X\nX     X\nXXXXXXX",
    // Pieces side by side against a wall: pushing either into the corner line is fatal.
    "XXXXXXX\nX     X\nX TT  X\nX  M  X\nXCC   X\nXXXXXXX",
    // A corner that swallows the piece if pushed the wrong way.
    "XXXXXX\nX  C X\nXT   X\nX M  X\nX    X\nXXXXXX",
    // Three pieces in a narrow room.
    "XXXXXXXX\nXC  T  X\nX XTX  X\nXC T  MX\nXC     X\nXXXXXXXX",
    // The can's only push square holds a piece on a can: it must go up off it and on into the
    // can's column first, out of the other's way.
    "XXXXXXX\nXXC XXX\nXX   XX\nXXF T X\nXX   MX\nXXXXXXX",
    // Frozen on its can in the corner, a piece shuts one way to the other can; the way round stays.
    "XXXXXXX\nXXC  XX\nXX   XX\nXXF T X\nXXX  MX\nXXXXXXX",
    // Frozen on its can, a piece parts the board; the player is on the side of the piece left.
    "XXXXXXXX\nX   XXXX\nXXX XXXX\nXXXF  MX\nXXXX T X\nXXXX  CX\nXXXXXXXX",
    // A long corridor that only lets the piece through one way.
    "XXXXXXXXX\nXM T    X\nXXXXXXX X\nXC      X\nXXXXXXXXX",
    // Nothing to do: all trash already on cans.
    "XXXXX\nXMF X\nXXXXX",
    // More cans than trash.
    "XXXXXX\nXC  CX\nX MT X\nX   CX\nXXXXXX",
    // No wall at the board edge: the edge itself stops the push.
    "M T C\n     ",
    // A room of cans filled from the far end: the near can filled first shuts the far one off.
    "XXXXXXXX\nXCCT   X\nXX XT  X\nXX    MX\nXXXXXXXX",
    // On its way to the far can of a room the first piece stands on the near one, out of their
    // order: a search that dropped such positions would find nothing.
    "XXXXXXX\nXCC   X\nXXX T X\nX  T  X\nX    MX\nXXXXXXX",
    // A corridor of cans open at both ends, but pieces come from one end only: its far end fills
    // before its middle, against the order seen from both ends.
    "XXXXXXXXXXX\nX    CCC  X\nX TTTXXXX X\nX     M   X\nXXXXXXXXXXX",
    // The last push shuts the player into the corridor behind; the solved position has two areas.
    "XXXXXXXXX\nX  CT M X\nXXXXXXXXX",
    // A piece that must be pushed off its can, round a pillar and back: pulls back from the
    // solved position must not take the squares beside the walls for lost.
    "XXXXXXX\nXF    X\nX XX TX\nXM   CX\nXXXXXXX",
    // A piece that may only be pushed out of the pocket above it: the pocket is fenced and has
    // no push into it, yet the way out is the solution.
    "XXXXXXX\nXX XXXX\nX T  CX\nX M   X\nXXXXXXX",
    // The only push into a pocket waits for another piece to leave the stand: moved first.
    "XXXXXXXX\nXXCXXXXX\nXXTXXXXX\nX T  C X\nX M    X\nXXXXXXXX",
    // A pocket fenced by a piece on its can: nothing in it to do, the piece outside is pushed.
    "XXXXXXXX\nXX XXXXX\nXXFMT CX\nXXXXXXXX",
    // The same with an empty can in the pocket, one can more than pieces: it may stay empty.
    "XXXXXXXX\nXXCXXXXX\nXXFMT CX\nXXXXXXXX",
    // A piece in the only door, the player below: one push up. Counted from the wrong side of
    // the piece it would be lost.
    "XXXXXXXX\nX C    X\nXXTXXXXX\nXM     X\nXXXXXXXX",
    // Two doors: up out of the corridor, round through the other door and back onto the can.
    "XXXXXXXX\nXC     X\nXXTXXX X\nXM     X\nXXXXXXXX",
    // Unsolvable: the only door and the player above it: the piece goes down only, and is lost.
    "XXXXXXXX\nX C M  X\nXXTXXXXX\nX      X\nXXXXXXXX",
    // Unsolvable: the piece sits in a corner off the can.
    "XXXXX\nXT  X\nX M X\nX  CX\nXXXXX",
    // Unsolvable: more trash than cans.
    "XXXXXX\nXMTT X\nX  C X\nXXXXXX",
    // Unsolvable: the piece can only be pushed along a wall without a can.
    "XXXXXXX\nX T   X\nX  M  X\nX    CX\nXXXXXXX",
    // Unsolvable: two pieces block each other in a corridor end.
    "XXXXXXXX\nXTT   MX\nXXXXX XX\nXCC    X\nXXXXXXXX",
    // A piece in a gap of the wall, another below it: pushed aside from below, both go up.
    "XXXXXXX\nXC   CX\nX     X\nXXXTXXX\nX  T  X\nX   M X\nXXXXXXX",
    // Unsolvable: the same pair seen from above, where neither piece can ever be moved.
    "XXXXXXX\nXC   CX\nXM    X\nXXXTXXX\nX  T  X\nX     X\nXXXXXXX",
    // The player starts shut in by a piece: pulled back home with the player outside, the
    // pieces are not at the start yet.
    "XXXXXXX\nXMT  CX\nXX X  X\nX     X\nX T C X\nXXXXXXX",
};

TEST(Solver, AgreesWithBreadthFirstSearchOnTheOptimum) {
    for (const char* board : kBoards) {
        SCOPED_TRACE(board);
        const Optimum expected = breadthFirst(board);
        const SolveResult r = solve(puzzleOf(board));
        ASSERT_EQ(r.status == SolveStatus::solved, expected.solvable);
        if (!expected.solvable) continue;
        EXPECT_EQ(r.moves, expected.moves);
        EXPECT_EQ(r.pushes, expected.pushes);
        EXPECT_EQ(static_cast<int>(r.solution.size()), r.moves);
    }
}

// Plays the solution through the game's own move rules, the shortest and the fast one's.
TEST(Solver, SolutionsPlayThroughTheGameRulesToACompletedLevel) {
    for (const char* board : kBoards) for (bool any : {false, true}) {
        SCOPED_TRACE(board);
        SCOPED_TRACE(any ? "any" : "shortest");
        const SolveResult r = any ? solveAny(puzzleOf(board)) : solve(puzzleOf(board));
        EXPECT_EQ(r.optimal, !any);
        if (r.status != SolveStatus::solved) continue;
        playThrough(board, r.solution, r.moves, r.pushes);
    }
}

// Rooms of random walls, trash and cans: the pruning must never cut off the best solution.
TEST(Solver, AgreesWithBreadthFirstSearchOnRandomRooms) {
    std::mt19937 random(20240607);
    int solvable = 0, unsolvable = 0, withPushesOff = 0;
    for (int round = 0; round < 300; ++round) {
        const int rows = 4 + static_cast<int>(random() % 3), cols = 4 + static_cast<int>(random() % 3);
        std::string board;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) board += random() % 5 == 0 ? 'X' : ' ';
            board += '\n';
        }
        board.pop_back();
        auto place = [&](char letter) {
            for (;;) {
                const std::size_t at = random() % board.size();
                if (board[at] == ' ') {
                    board[at] = letter;
                    return;
                }
            }
        };
        const int pieces = 1 + static_cast<int>(random() % 3);
        for (int k = 0; k < pieces; ++k) place(random() % 4 == 0 ? 'F' : 'T');
        for (int k = 0; k < pieces; ++k) {
            if (std::count(board.begin(), board.end(), 'F') + std::count(board.begin(), board.end(), 'C') < pieces) place('C');
        }
        place('M');
        SCOPED_TRACE(board);
        const Optimum expected = breadthFirst(board);
        const SolveResult r = solve(puzzleOf(board));
        ASSERT_EQ(r.status == SolveStatus::solved, expected.solvable);
        ++(expected.solvable ? solvable : unsolvable);
        if (!expected.solvable) continue;
        if (board.find('F') != std::string::npos && expected.pushes > 0) ++withPushesOff;
        EXPECT_EQ(r.moves, expected.moves);
        EXPECT_EQ(r.pushes, expected.pushes);
    }
    // The rooms must exercise both answers, and filled cans that get emptied.
    EXPECT_GT(solvable, 60);
    EXPECT_GT(unsolvable, 30);
    EXPECT_GT(withPushesOff, 10);
}

TEST(Solver, TheFastSearchSolvesWhatIsSolvableAndNoShorterThanTheOptimum) {
    for (const char* board : kBoards) {
        SCOPED_TRACE(board);
        const Optimum expected = breadthFirst(board);
        const SolveResult r = solveAny(puzzleOf(board));
        ASSERT_EQ(r.status == SolveStatus::solved, expected.solvable);
        if (!expected.solvable) continue;
        EXPECT_GE(r.moves, expected.moves);
        EXPECT_EQ(static_cast<int>(r.solution.size()), r.moves);
    }
}

// Each direction of the fast search alone, so that a wrong rule of one cannot hide behind the
// other finding the solution first: the backward one prunes by its own dead squares and bound.
TEST(Solver, EachDirectionOfTheFastSearchAloneSolvesWhatIsSolvable) {
    for (const char* board : kBoards) for (bool backward : {false, true}) {
        SCOPED_TRACE(board);
        SCOPED_TRACE(backward ? "backward" : "forward");
        const Optimum expected = breadthFirst(board);
        const Puzzle p = puzzleOf(board);
        search::GreedySearch one(p, {}, backward);
        SolveResult r;
        if (!one.begin(r)) continue;
        while (r.status != SolveStatus::limitReached && !one.step(r, 100)) {
        }
        ASSERT_EQ(r.status == SolveStatus::solved, expected.solvable);
        if (r.status == SolveStatus::solved) playThrough(board, r.solution, r.moves, r.pushes);
    }
}

// The forward search in each of its orders alone: taken by cells in turns it still finds every
// solution there is, and run dry it still proves there is none.
TEST(Solver, EachOrderOfTheForwardSearchSolvesWhatIsSolvable) {
    using search::ForwardOrder;
    for (const char* board : kBoards) for (ForwardOrder order : {ForwardOrder::bound, ForwardOrder::cells, ForwardOrder::both}) {
        SCOPED_TRACE(board);
        SCOPED_TRACE(static_cast<int>(order));
        const Optimum expected = breadthFirst(board);
        const Puzzle p = puzzleOf(board);
        search::GreedySearch one(p, {}, false, order);
        SolveResult r;
        ASSERT_TRUE(one.begin(r));
        while (r.status != SolveStatus::limitReached && !one.step(r, 100)) {
        }
        ASSERT_EQ(r.status == SolveStatus::solved, expected.solvable);
        if (r.status == SolveStatus::solved) playThrough(board, r.solution, r.moves, r.pushes);
    }
}

// Three pieces that the fast search brings home by a way longer than the shortest.
constexpr const char* kWideRoomForImproving = "XXXXXXXXXX\n"
                                              "X   C    X\n"
                                              "X T  T   X\n"
                                              "X  M   C X\n"
                                              "X    T   X\n"
                                              "X C      X\n"
                                              "XXXXXXXXXX";

TEST(Solver, EachLimitEndsBothSearchesUndecidedAndNamesItself) {
    struct Case {
        const char* name;
        SolveLimits limits;
        SolveLimit limit;
    } cases[] = {
        {"positions", {.maxNodes = 3}, SolveLimit::nodes},
        {"time", {.maxSeconds = 0}, SolveLimit::seconds},
        {"memory", {.maxMemoryBytes = 1 << 20}, SolveLimit::memory},
    };
    for (const Case& c : cases) for (bool any : {false, true}) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(any ? "any" : "shortest");
        const SolveResult r = any ? solveAny(puzzleOf(kWideRoom), c.limits) : solve(puzzleOf(kWideRoom), c.limits);
        EXPECT_EQ(r.status, SolveStatus::limitReached);
        EXPECT_EQ(r.limit, c.limit);
        EXPECT_LE(r.peakBytes, c.limits.maxMemoryBytes);
    }
}

TEST(Solver, ThePositionLimitKeepsExactlyThatManyPositions) {
    for (std::uint64_t n : {0u, 1u, 2u, 3u, 10u, 57u, 300u}) for (bool any : {false, true}) {
        SCOPED_TRACE(n);
        SCOPED_TRACE(any ? "any" : "shortest");
        const SolveLimits limits{.maxNodes = n};
        const SolveResult r = any ? solveAny(puzzleOf(kWideRoom), limits) : solve(puzzleOf(kWideRoom), limits);
        EXPECT_EQ(r.status, SolveStatus::limitReached);
        EXPECT_EQ(r.limit, SolveLimit::nodes);
        EXPECT_EQ(r.stored, n);
    }
}

TEST(Solver, NoTimeAtAllGivesUpAtOnceEvenOnTheSmallestLevel) {
    for (bool any : {false, true}) {
        SCOPED_TRACE(any ? "any" : "shortest");
        const SolveLimits limits{.maxSeconds = 0};
        const SolveResult r = any ? solveAny(puzzleOf(kBoards[0]), limits) : solve(puzzleOf(kBoards[0]), limits);
        EXPECT_EQ(r.status, SolveStatus::limitReached);
        EXPECT_EQ(r.limit, SolveLimit::seconds);
        EXPECT_EQ(r.solution, "");
    }
}

// A walled room of 24 x 32 squares with 20 pieces in two columns, each six squares left of its
// can: easy, but far too many positions for a search that does not go for the nearest first.
std::string manyPieceRoom() {
    constexpr int kRows = 24, kColumns = 32;
    std::string board;
    for (int r = 0; r < kRows; ++r) {
        std::string row(kColumns, ' ');
        for (int c = 0; c < kColumns; ++c) {
            if (r == 0 || c == 0 || r == kRows - 1 || c == kColumns - 1) row[static_cast<std::size_t>(c)] = 'X';
        }
        if (r >= 2 && r <= kRows - 4 && r % 2 == 0) {
            for (std::size_t c : {4u, 16u}) {
                row[c] = 'T';
                row[c + 6] = 'C';
            }
        }
        if (r == 1) row[1] = 'M';
        board += row + (r + 1 < kRows ? "\n" : "");
    }
    return board;
}

TEST(Solver, TheFastSearchSolvesALargeRoomOfManyPiecesWithinATightBudget) {
    const SolveResult r = solveAny(puzzleOf(manyPieceRoom()), {.maxNodes = 50'000});
    ASSERT_EQ(r.status, SolveStatus::solved) << "stopped after " << r.stored << " positions";
    EXPECT_FALSE(r.optimal);
    EXPECT_EQ(static_cast<int>(r.solution.size()), r.moves);
    EXPECT_GE(r.pushes, 20 * 6);
}

// Generated rooms as the benchmark's 10 × 10 set draws them, each also with one piece moved to a
// random floor square, which often leaves no solution: both searches must agree whenever both
// decide, and every solution plays through by the game's rules.
TEST(Solver, TheFastSearchAndTheShortestAgreeOnSolvabilityOverGeneratedRooms) {
    RoomShape shape{.rows = 10, .columns = 10, .pieces = 4, .rectangles = 5, .maxPositions = 20'000};
    std::mt19937 random(4242);
    int decided = 0, unsolvable = 0;
    for (const LevelDrawing& level : levelSet(shape, 1, 30)) {
        auto puzzle = puzzleFromDrawingRows(level.rows);
        ASSERT_TRUE(puzzle.has_value());
        for (bool moved : {false, true}) {
            Puzzle p = *puzzle;
            if (moved) {
                std::vector<int> floor;
                for (int sq = 0; sq < p.size(); ++sq) {
                    const auto i = static_cast<std::size_t>(sq);
                    if (!p.wall[i] && sq != p.player && std::find(p.trash.begin(), p.trash.end(), sq) == p.trash.end())
                        floor.push_back(sq);
                }
                p.trash[random() % p.trash.size()] = floor[random() % floor.size()];
                std::sort(p.trash.begin(), p.trash.end());
            }
            const std::string board = drawPuzzle(p, p.trash, p.player);
            SCOPED_TRACE(board);
            const SolveResult shortest = solve(p, {.maxNodes = 2'000'000});
            const SolveResult any = solveAny(p, {.maxNodes = 2'000'000});
            if (shortest.status == SolveStatus::limitReached || any.status == SolveStatus::limitReached) continue;
            ++decided;
            unsolvable += shortest.status == SolveStatus::unsolvable;
            ASSERT_EQ(any.status, shortest.status);
            if (shortest.status != SolveStatus::solved) continue;
            EXPECT_GE(any.moves, shortest.moves);
            playThrough(board, shortest.solution, shortest.moves, shortest.pushes);
            playThrough(board, any.solution, any.moves, any.pushes);
        }
    }
    EXPECT_GT(decided, 50);
    EXPECT_GT(unsolvable, 5);
}

int pushCount(const std::string& solution) {
    return static_cast<int>(std::count_if(solution.begin(), solution.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }));
}

// The improved solution is never longer than the one given nor shorter than the optimum, and
// plays through by the game's rules; what does not solve the level is refused.
TEST(Solver, ImprovingKeepsASolutionValidAndNoLonger) {
    std::vector<std::string> boards(std::begin(kBoards), std::end(kBoards));
    boards.push_back(kWideRoomForImproving);
    int shorter = 0;
    for (const std::string& board : boards) {
        SCOPED_TRACE(board);
        const Puzzle p = puzzleOf(board);
        const SolveResult any = solveAny(p);
        if (any.status != SolveStatus::solved) continue;
        const auto improved = improveSolution(p, any.solution, {.window = 4});
        ASSERT_TRUE(improved.has_value());
        EXPECT_LE(improved->size(), any.solution.size());
        EXPECT_GE(static_cast<int>(improved->size()), solve(p).moves);
        shorter += improved->size() < any.solution.size();
        playThrough(board, *improved, static_cast<int>(improved->size()), pushCount(*improved));
    }
    EXPECT_GE(shorter, 1);
    const Puzzle p = puzzleOf(kBoards[0]);
    for (const char* wrong : {"", "r", "u", "Rr", "x", "RR"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(improveSolution(p, wrong).has_value());
    }
    EXPECT_EQ(improveSolution(p, "R"), std::optional<std::string>("R"));
}

// Progress comes while the search runs, as often as asked, and never says more than is true:
// the shortest's bound stays at or below the optimum, positions never fall.
TEST(Solver, BothSearchesReportProgressWhileTheyRun) {
    for (bool any : {false, true}) {
        SCOPED_TRACE(any ? "any" : "shortest");
        std::vector<SolveProgress> heard;
        SolveLimits limits{.maxNodes = 200'000};
        limits.progressSeconds = 0;
        limits.progress = [&](const SolveProgress& p) { heard.push_back(p); };
        const SolveResult r = any ? solveAny(puzzleOf(kWideRoomForImproving), limits)
                                  : solve(puzzleOf(kWideRoomForImproving), limits);
        ASSERT_FALSE(heard.empty());
        for (std::size_t k = 1; k < heard.size(); ++k) {
            EXPECT_GE(heard[k].positions, heard[k - 1].positions);
            EXPECT_GE(heard[k].seconds, heard[k - 1].seconds);
        }
        EXPECT_LE(heard.back().positions, r.stored);
        EXPECT_GT(heard.back().bytes, 0u);
        if (!any && r.status == SolveStatus::solved) {
            EXPECT_LE(heard.back().bound, static_cast<std::uint64_t>(r.moves));
        }
    }
}


// The player may start on a wall square, which no walk enters again: the way back to the start
// still finds it.
TEST(Solver, SolvesWithThePlayerStartingOnAWallSquare) {
    constexpr std::uint16_t W = CELL_WALL, T = CELL_TRASH, C = CELL_CAN, M = CELL_PLAYER;
    struct Case {
        int rows, columns;
        std::vector<std::uint16_t> words;
        const char* solution;
    };
    const Case cases[] = {
        {2, 4, {W | M, W, W, W, 0, T, 0, C}, "dRR"},
        {3, 4, {W, W | M, W, W, 0, 0, 0, W, 0, T, 0, C}, "dldRR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solution);
        const auto p = puzzleFromWords(c.rows, c.columns, c.words);
        ASSERT_TRUE(p.has_value());
        const SolveResult r = solve(*p);
        ASSERT_EQ(r.status, SolveStatus::solved);
        EXPECT_EQ(r.solution, c.solution);
        EXPECT_EQ(r.moves, static_cast<int>(std::string(c.solution).size()));
    }
}

}  // namespace

// The table above, for the tests of the other searches in this program.
std::vector<std::string> solverBoardTable() { return {std::begin(kBoards), std::end(kBoards)}; }
