#include "solver/Matching.h"
#include "solver/MatchingCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Every way of giving each row its own column tried: the least total, or kNoMatching when each
// uses a forbidden cost.
int bruteForce(const std::vector<int>& cost, int rows, int columns) {
    std::vector<int> perm(static_cast<std::size_t>(columns));
    std::iota(perm.begin(), perm.end(), 0);
    int best = Matching::kNoMatching;
    do {
        int sum = 0;
        bool allowed = true;
        for (int i = 0; i < rows; ++i) {
            const int c = cost[static_cast<std::size_t>(i * columns + perm[static_cast<std::size_t>(i)])];
            if (c >= Matching::kForbidden) allowed = false;
            sum += c;
        }
        if (allowed && (best == Matching::kNoMatching || sum < best)) best = sum;
    } while (std::next_permutation(perm.begin(), perm.end()));
    return best;
}

// A kept solution with one row changed must give the optimum of the changed table, including
// tables where the change leaves no assignment at all or makes one possible again.
TEST(Matching, OneRowChangedAgreesWithSolvingAfresh) {
    std::mt19937 random(77);
    for (int round = 0; round < 400; ++round) {
        const int n = 1 + static_cast<int>(random() % 6);
        auto entry = [&] { return random() % 5 == 0 ? Matching::kForbidden : static_cast<int>(random() % 12); };
        std::vector<int> cost(static_cast<std::size_t>(n * n));
        for (int& c : cost) c = entry();
        Matching kept, fresh;
        ASSERT_TRUE(kept.keep(cost, n, n));
        for (int change = 0; change < 4; ++change) {
            const int row = static_cast<int>(random() % static_cast<unsigned>(n));
            std::vector<int> rowCost(static_cast<std::size_t>(n));
            for (int& c : rowCost) c = entry();
            std::vector<int> changed = cost;
            std::copy(rowCost.begin(), rowCost.end(), changed.begin() + row * n);
            const int expected = bruteForce(changed, n, n);
            EXPECT_EQ(kept.withRow(row, rowCost.data()), expected) << "round " << round;
            EXPECT_EQ(fresh.solve(changed, n, n), expected) << "round " << round;
        }
    }
}

// Fewer rows than columns, as with more cans than pieces: the least total over every way of
// giving each row its own column, ties and forbidden costs among them.
TEST(Matching, WideTablesAgreeWithEveryAssignmentTried) {
    std::mt19937 random(91);
    for (int round = 0; round < 400; ++round) {
        const int columns = 2 + static_cast<int>(random() % 5);
        const int rows = 1 + static_cast<int>(random() % static_cast<unsigned>(columns - 1));
        std::vector<int> cost(static_cast<std::size_t>(rows * columns));
        for (int& c : cost) c = random() % 5 == 0 ? Matching::kForbidden : static_cast<int>(random() % 4);
        Matching m;
        EXPECT_EQ(m.solve(cost, rows, columns), bruteForce(cost, rows, columns)) << "round " << round;
    }
}

// A piece moves and its row changes; the solution kept for the new position, taken back in its
// ascending order of squares, must serve further changed rows as a fresh solve would.
TEST(MatchingCache, SolutionTakenBackServesFurtherChanges) {
    std::mt19937 random(91);
    for (int round = 0; round < 300; ++round) {
        const std::size_t n = 1 + random() % 6;
        const int size = static_cast<int>(n);
        auto entry = [&] { return random() % 6 == 0 ? Matching::kForbidden : static_cast<int>(random() % 12); };
        std::vector<std::uint16_t> squares(n);
        for (std::size_t k = 0; k < n; ++k) squares[k] = static_cast<std::uint16_t>(10 * k + random() % 9);
        std::vector<int> cost(n * n);
        for (int& c : cost) c = entry();
        Matching parent;
        ASSERT_TRUE(parent.keep(cost, size, size));
        // Anywhere among the others: square 10k + 9 is never taken.
        const std::size_t row = random() % n;
        const int to = static_cast<int>(10 * (random() % n) + 9);
        std::vector<int> rowCost(n);
        for (int& c : rowCost) c = entry();
        std::copy(rowCost.begin(), rowCost.end(), cost.begin() + static_cast<std::ptrdiff_t>(row * n));
        if (parent.withRow(static_cast<int>(row), rowCost.data()) == Matching::kNoMatching) continue;
        std::vector<std::uint16_t> moved = squares;
        moved[row] = static_cast<std::uint16_t>(to);
        std::vector<std::uint16_t> child = moved;
        std::sort(child.begin(), child.end());
        MatchingCache cache(n);
        cache.putLast(child.data(), row, to, parent);

        std::vector<int> ascending(n * n);
        for (std::size_t k = 0; k < n; ++k) {
            const auto at = static_cast<std::size_t>(std::find(moved.begin(), moved.end(), child[k]) - moved.begin());
            std::copy_n(cost.begin() + static_cast<std::ptrdiff_t>(at * n), n, ascending.begin() + static_cast<std::ptrdiff_t>(k * n));
        }
        Matching restored;
        ASSERT_TRUE(cache.restore(child.data(), ascending, restored)) << "round " << round;
        EXPECT_EQ(restored.kept(), bruteForce(ascending, size, size)) << "round " << round;
        for (int change = 0; change < 3; ++change) {
            const int next = static_cast<int>(random() % n);
            for (int& c : rowCost) c = entry();
            std::vector<int> changed = ascending;
            std::copy(rowCost.begin(), rowCost.end(), changed.begin() + next * size);
            EXPECT_EQ(restored.withRow(next, rowCost.data()), bruteForce(changed, size, size)) << "round " << round;
        }
        std::vector<std::uint16_t> other = child;
        other.back() = static_cast<std::uint16_t>(other.back() + 1);
        EXPECT_FALSE(cache.restore(other.data(), ascending, restored));
    }
}

TEST(Matching, KeepsOnlySquareTables) {
    Matching m;
    EXPECT_FALSE(m.keep({1, 2, 3, 4, 5, 6}, 2, 3));
    EXPECT_FALSE(m.keep({}, 0, 0));
    EXPECT_TRUE(m.keep({1, 2, 3, 4}, 2, 2));
}

}  // namespace
