#include "solver/Matching.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kInf = std::numeric_limits<int>::max() / 4;
}

// One row of the Hungarian method with potentials: a shortest augmenting path in reduced costs,
// found as Dijkstra finds one, each column taken once. The columns not taken yet are kept
// together at the front of `rest`, so a step looks at those alone, and the potentials move
// once at the end instead of at every step. Among columns as near, a free one ends the path.
void Matching::augment(std::size_t i, const int* c, std::size_t m, int* u, int* v, int* match, int* way, int* minv,
                       int* rest) {
    for (std::size_t k = 0; k < m; ++k) rest[k] = static_cast<int>(k + 1), minv[k + 1] = kInf;
    std::size_t left = m, row = i, via = 0, sink = 0;
    int reach = 0;  // the length of the path to the column last taken
    while (sink == 0) {
        const int* const cr = c + (row - 1) * m - 1;
        const int base = reach - u[row];
        int lowest = kInf;
        std::size_t at = 0;
        for (std::size_t k = 0; k < left; ++k) {
            const auto j = static_cast<std::size_t>(rest[k]);
            const int r = base + cr[j] - v[j];
            if (r < minv[j]) minv[j] = r, way[j] = static_cast<int>(via);
            if (minv[j] < lowest || (minv[j] == lowest && match[j] == 0)) lowest = minv[j], at = k;
        }
        reach = lowest;
        const auto j = static_cast<std::size_t>(rest[at]);
        rest[at] = rest[--left];
        rest[left] = static_cast<int>(j);
        if (match[j] == 0) sink = j;
        else row = static_cast<std::size_t>(match[j]), via = j;
    }
    u[i] += reach;
    for (std::size_t k = left; k < m; ++k) {
        const auto j = static_cast<std::size_t>(rest[k]);
        if (j == sink) continue;
        u[match[j]] += reach - minv[j];
        v[j] -= reach - minv[j];
    }
    match[0] = static_cast<int>(i);
    for (std::size_t j = sink; j != 0;) {
        const auto before = static_cast<std::size_t>(way[j]);
        match[j] = match[before];
        j = before;
    }
    match[0] = 0;
}

int Matching::total(const int* c, std::size_t m, const int* match) {
    int sum = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        if (match[j] == 0) continue;
        const int cj = c[(static_cast<std::size_t>(match[j]) - 1) * m + (j - 1)];
        if (cj >= kForbidden) return kNoMatching;
        sum += cj;
    }
    return sum;
}

// Hungarian method with potentials, O(rows² · columns).
int Matching::solve(const std::vector<int>& cost, int rows, int columns) {
    if (rows == 0) return 0;
    if (rows > columns) return kNoMatching;
    const auto n = static_cast<std::size_t>(rows), m = static_cast<std::size_t>(columns);
    // One buffer for the five tables: this runs once for most positions taken.
    buffer_.assign(n + 1 + 4 * (m + 1), 0);
    int* const u = buffer_.data();
    int* const v = u + n + 1;
    int* const match = v + m + 1;  // column -> row (1-based), 0 free
    int* const way = match + m + 1;
    int* const minv = way + m + 1;
    rest_.resize(m);
    // Each row starts at its cheapest cost and takes its cheapest column while that is free:
    // the potentials stay feasible and those pairs tight, so only the rows left need a path.
    for (std::size_t i = 1; i <= n; ++i) {
        const int* row = cost.data() + (i - 1) * m;
        const std::size_t j = static_cast<std::size_t>(std::min_element(row, row + m) - row) + 1;
        u[i] = row[j - 1];
        if (match[j] == 0) match[j] = static_cast<int>(i);
    }
    // `way` marks the rows placed until the paths need it.
    std::fill(way, way + m + 1, 0);
    for (std::size_t j = 1; j <= m; ++j) way[static_cast<std::size_t>(match[j])] = 1;
    std::vector<std::size_t>& left = left_;
    left.clear();
    for (std::size_t i = 1; i <= n; ++i) {
        if (!way[i]) left.push_back(i);
    }
    for (std::size_t i : left) augment(i, cost.data(), m, u, v, match, way, minv, rest_.data());
    return total(cost.data(), m, match);
}

bool Matching::keep(const std::vector<int>& cost, int rows, int columns) {
    keptRows_ = 0;
    keptOptimum_ = kNoMatching;
    if (rows == 0 || rows != columns) return false;
    keptOptimum_ = solve(cost, rows, columns);
    const auto n = static_cast<std::size_t>(rows);
    keptRows_ = n;
    keptCost_.assign(cost.begin(), cost.begin() + static_cast<std::ptrdiff_t>(n * n));
    kept_.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(3 * (n + 1)));
    return true;
}

void Matching::keepSolved(const std::vector<int>& cost, int rows, const int* solution) {
    const auto n = static_cast<std::size_t>(rows);
    keptRows_ = n;
    keptCost_.assign(cost.begin(), cost.begin() + static_cast<std::ptrdiff_t>(n * n));
    kept_.assign(solution, solution + 3 * (n + 1));
    keptOptimum_ = total(keptCost_.data(), n, kept_.data() + 2 * (n + 1));
}

int Matching::withRow(int row, const int* rowCost) {
    const std::size_t n = keptRows_, r = static_cast<std::size_t>(row) + 1;
    work_.resize(5 * (n + 1));
    std::copy(kept_.begin(), kept_.end(), work_.begin());
    int* const u = work_.data();
    int* const v = u + n + 1;
    int* const match = v + n + 1;
    int* const way = match + n + 1;
    int* const minv = way + n + 1;
    int* const c = keptCost_.data();
    int* const changed = c + (r - 1) * n;
    // The row leaves its column and comes back with its new costs, its potential lowered until
    // no reduced cost of it is negative; every other pair stays tight, so one path restores
    // the optimum. The only free column is the one it left, so no free column keeps a potential.
    oldRow_.assign(changed, changed + n);
    std::copy(rowCost, rowCost + n, changed);
    for (std::size_t j = 1; j <= n; ++j) {
        if (match[j] == static_cast<int>(r)) match[j] = 0;
    }
    int lowest = kInf;
    for (std::size_t j = 1; j <= n; ++j) lowest = std::min(lowest, changed[j - 1] - v[j]);
    u[r] = lowest;
    rest_.resize(n);
    augment(r, c, n, u, v, match, way, minv, rest_.data());
    const int result = total(c, n, match);
    std::copy(oldRow_.begin(), oldRow_.end(), changed);
    return result;
}
