/*
 * Finds the cheapest way to give each row a column of its own, from costs laid out row by row.
 * Rows are added one at a time; each may move earlier rows to other columns along a cheapest path.
 * No rows cost 0, while too few columns, or a forbidden pair in the assignment found, give
 * kNoMatching.
 */
#include "tools/solver/Matching.h"

#include <algorithm>
#include <limits>

// Hungarian method with potentials, O(rows² · columns).
int Matching::solve(const std::vector<int>& cost, int rows, int columns) {
    if (rows == 0) return 0;
    if (rows > columns) return kNoMatching;
    constexpr int inf = std::numeric_limits<int>::max() / 4;
    const auto n = static_cast<std::size_t>(rows), m = static_cast<std::size_t>(columns);
    u_.assign(n + 1, 0);
    v_.assign(m + 1, 0);
    match_.assign(m + 1, 0);  // column -> row (1-based), 0 free
    way_.assign(m + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        // Column 0 is a dummy that holds the row being placed, so the path starts from it.
        match_[0] = static_cast<int>(i);
        std::size_t j0 = 0;
        minv_.assign(m + 1, inf);
        used_.assign(m + 1, 0);
        do {
            used_[j0] = 1;
            const auto i0 = static_cast<std::size_t>(match_[j0]);
            int delta = inf;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= m; ++j) {
                if (used_[j]) continue;
                const int cur = cost[(i0 - 1) * m + (j - 1)] - u_[i0] - v_[j];
                if (cur < minv_[j]) {
                    minv_[j] = cur;
                    way_[j] = static_cast<int>(j0);
                }
                if (minv_[j] < delta) {
                    delta = minv_[j];
                    j1 = j;
                }
            }
            for (std::size_t j = 0; j <= m; ++j) {
                if (used_[j]) {
                    u_[static_cast<std::size_t>(match_[j])] += delta;
                    v_[j] -= delta;
                } else {
                    minv_[j] -= delta;
                }
            }
            j0 = j1;
        } while (match_[j0] != 0);
        // Each column on the path takes the row of the column before it. With costs 1 2 / 1 5, row
        // 1 first has column 1, then gives it to row 2 and moves to column 2, for a total of 3.
        do {
            const auto j1 = static_cast<std::size_t>(way_[j0]);
            match_[j0] = match_[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    int total = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        if (match_[j] == 0) continue;
        const int c = cost[(static_cast<std::size_t>(match_[j]) - 1) * m + (j - 1)];
        if (c >= kForbidden) return kNoMatching;
        total += c;
    }
    return total;
}
