#pragma once

#include <cstdint>
#include <vector>

// The least total cost of giving each of `rows` rows its own column (rows <= columns), cost
// row-major in a rows × columns table. Returns kNoMatching when every assignment uses a cost
// of kForbidden or more. Reuses its buffers between calls.
class Matching {
public:
    static constexpr int kForbidden = 1 << 20;
    static constexpr int kNoMatching = -1;

    int solve(const std::vector<int>& cost, int rows, int columns);

    // Solves and keeps the solution with its potentials, so that the same table with one row
    // changed costs one augmenting path instead of a solve: a push moves one piece. Only square
    // tables are kept (every column matched keeps the potentials a proof of optimality); false
    // otherwise, and then withRow must not be called.
    bool keep(const std::vector<int>& cost, int rows, int columns);
    // Keeps `cost` with an optimal solution found before for the same table, laid out as
    // lastSolution() gives it: no solve.
    void keepSolved(const std::vector<int>& cost, int rows, const int* solution);
    // u, v and match of withRow's optimum, rows + 1 entries each.
    const int* lastSolution() const { return work_.data(); }
    // The optimum of the kept table, kNoMatching when none.
    int kept() const { return keptOptimum_; }
    // The optimum of the kept table with row `row` costing `rowCost` (columns entries) instead.
    int withRow(int row, const int* rowCost);

private:
    // Adds row i (1-based) to the matching in `match`, keeping the potentials u, v feasible.
    static void augment(std::size_t i, const int* c, std::size_t m, int* u, int* v, int* match, int* way, int* minv,
                        int* rest);
    static int total(const int* c, std::size_t m, const int* match);

    std::vector<int> buffer_;
    std::vector<int> rest_;  // the columns a path has not taken yet
    std::vector<std::size_t> left_;  // rows without a column after the cheap start
    std::vector<int> keptCost_, kept_, work_, oldRow_;  // kept_: u, v, match of the kept solution
    std::size_t keptRows_ = 0;
    int keptOptimum_ = kNoMatching;
};
