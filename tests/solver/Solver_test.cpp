#include "core/game/LevelLoading.h"
#include "solver/Solver.h"

#include "core/game/Moves.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"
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
    // A long corridor that only lets the piece through one way.
    "XXXXXXXXX\nXM T    X\nXXXXXXX X\nXC      X\nXXXXXXXXX",
    // Nothing to do: all trash already on cans.
    "XXXXX\nXMF X\nXXXXX",
    // More cans than trash.
    "XXXXXX\nXC  CX\nX MT X\nX   CX\nXXXXXX",
    // No wall at the board edge: the edge itself stops the push.
    "M T C\n     ",
    // Unsolvable: the piece sits in a corner off the can.
    "XXXXX\nXT  X\nX M X\nX  CX\nXXXXX",
    // Unsolvable: more trash than cans.
    "XXXXXX\nXMTT X\nX  C X\nXXXXXX",
    // Unsolvable: the piece can only be pushed along a wall without a can.
    "XXXXXXX\nX T   X\nX  M  X\nX    CX\nXXXXXXX",
    // Unsolvable: two pieces block each other in a corridor end.
    "XXXXXXXX\nXTT   MX\nXXXXX XX\nXCC    X\nXXXXXXXX",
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

// Where trash lies, one character a square.
std::string trashSquares(const GameSession& session) {
    std::string out = drawBoard(session);
    for (char& ch : out) ch = (ch == 'T' || ch == 'F') ? '*' : ' ';
    return out;
}

// Plays the solution through the game's own move rules, the shortest and the fast one's.
TEST(Solver, SolutionsPlayThroughTheGameRulesToACompletedLevel) {
    for (const char* board : kBoards) for (bool any : {false, true}) {
        SCOPED_TRACE(board);
        SCOPED_TRACE(any ? "any" : "shortest");
        const SolveResult r = any ? solveAny(puzzleOf(board)) : solve(puzzleOf(board));
        EXPECT_EQ(r.optimal, !any);
        if (r.status != SolveStatus::solved) continue;
        LevelDataFixture fixture = LevelDataFixture::fromDrawings({board});
        GameSession session;
        FakeHost host(session);
        session.levelDataFile = fixture.file();
        loadLevel(session, host);
        ASSERT_TRUE(session.board.present());
        int pushes = 0;
        for (char step : r.solution) {
            const int before = session.moves;
            const std::string trashBefore = trashSquares(session);
            switch (step | 0x20) {
                case 'u': moveBy(session, host, -1, 0); break;
                case 'd': moveBy(session, host, 1, 0); break;
                case 'l': moveBy(session, host, 0, -1); break;
                case 'r': moveBy(session, host, 0, 1); break;
                default: FAIL() << "letter " << step;
            }
            ASSERT_EQ(session.moves, before + 1) << "blocked at " << step;
            const bool pushed = trashSquares(session) != trashBefore;
            EXPECT_EQ(pushed, step >= 'A' && step <= 'Z') << "at step " << step;
            pushes += pushed;
        }
        EXPECT_EQ(session.moves, r.moves);
        EXPECT_EQ(pushes, r.pushes);
        EXPECT_EQ(drawBoard(session).find('T'), std::string::npos) << drawBoard(session);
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

}  // namespace
