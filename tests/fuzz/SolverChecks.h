#pragma once

#include "solver/Puzzle.h"
#include "solver/Solver.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cctype>

// The search runs on small boards only, and briefly: enough to meet every way it can end.
constexpr int kMaxSolvedSquares = 400;
constexpr std::uint64_t kSolveNodes = 500;

// A puzzle as the solver needs it: one ring of wall round the level, no can in it, and pieces and
// player on the level's squares, the trash ascending and off walls.
inline void checkPuzzle(const Puzzle& p) {
    FUZZ_CHECK(p.rows >= 1 && p.columns >= 1 && p.width == p.columns + 2);
    FUZZ_CHECK(p.size() == p.width * (p.rows + 2) && p.size() <= 0xFFFF);
    FUZZ_CHECK(p.can.size() == p.wall.size());
    auto inside = [&p](int sq) {
        return sq >= 0 && sq < p.size() && p.rowOf(sq) >= 0 && p.rowOf(sq) < p.rows && p.colOf(sq) >= 0 &&
               p.colOf(sq) < p.columns;
    };
    for (int sq = 0; sq < p.size(); ++sq) {
        if (inside(sq)) continue;
        FUZZ_CHECK(p.wall[static_cast<std::size_t>(sq)] == 1 && p.can[static_cast<std::size_t>(sq)] == 0);
    }
    FUZZ_CHECK(inside(p.player));
    for (std::size_t i = 0; i < p.trash.size(); ++i) {
        FUZZ_CHECK(inside(p.trash[i]) && p.wall[static_cast<std::size_t>(p.trash[i])] == 0);
        if (i > 0) FUZZ_CHECK(p.trash[i - 1] < p.trash[i]);
    }
}

// Plays a solution on the puzzle: every step stays off walls, a capital exactly where it pushes,
// the pushed trash lands on a free square, and at the end all trash stands on cans.
inline void checkSolution(const Puzzle& p, const SolveResult& r) {
    std::vector<std::uint8_t> trash(static_cast<std::size_t>(p.size()), 0);
    for (const int sq : p.trash) trash[static_cast<std::size_t>(sq)] = 1;
    int player = p.player;
    int pushes = 0;
    for (const char letter : r.solution) {
        const char* found = std::find(kDirectionLetters, kDirectionLetters + 4,
                                      static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
        FUZZ_CHECK(found != kDirectionLetters + 4);
        const int offset = directionOffset(p, static_cast<int>(found - kDirectionLetters));
        const auto next = static_cast<std::size_t>(player + offset);
        FUZZ_CHECK(p.wall[next] == 0);
        const bool push = std::isupper(static_cast<unsigned char>(letter)) != 0;
        FUZZ_CHECK(push == (trash[next] != 0));
        if (push) {
            const auto beyond = next + static_cast<std::size_t>(offset);
            FUZZ_CHECK(p.wall[beyond] == 0 && trash[beyond] == 0);
            trash[next] = 0;
            trash[beyond] = 1;
            ++pushes;
        }
        player = static_cast<int>(next);
    }
    for (std::size_t sq = 0; sq < trash.size(); ++sq) FUZZ_CHECK(!trash[sq] || p.can[sq]);
    FUZZ_CHECK(r.moves == static_cast<int>(r.solution.size()));
    if (r.optimal) FUZZ_CHECK(r.pushes == pushes);
}

// Both searches, the shortest and the quick one; what either calls a solution must solve.
inline void checkSearch(const Puzzle& p) {
    checkPuzzle(p);
    if (p.size() > kMaxSolvedSquares) return;
    const SolveLimits limits{.maxNodes = kSolveNodes, .maxSeconds = 10, .maxMemoryBytes = 64u << 20};
    const SolveResult shortest = solve(p, limits);
    const SolveResult any = solveAny(p, limits);
    for (const SolveResult& r : {shortest, any}) {
        if (r.status == SolveStatus::solved) {
            FUZZ_CHECK(!p.trashStuckOffCan);
            checkSolution(p, r);
        } else {
            FUZZ_CHECK(r.solution.empty());
        }
    }
    // The shortest is proven: no solution at all, or none shorter.
    if (shortest.status == SolveStatus::unsolvable) FUZZ_CHECK(any.status != SolveStatus::solved);
    if (shortest.status == SolveStatus::solved && any.status == SolveStatus::solved)
        FUZZ_CHECK(shortest.moves <= any.moves);
}
