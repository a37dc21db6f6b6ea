#include "solver/Matching.h"

#include <algorithm>
#include <limits>

// Hungarian method with potentials, O(rows² · columns).
int Matching::solve(const std::vector<int>& cost, int rows, int columns) {
    if (rows == 0) return 0;
    if (rows > columns) return kNoMatching;
    constexpr int inf = std::numeric_limits<int>::max() / 4;
    const auto n = static_cast<std::size_t>(rows), m = static_cast<std::size_t>(columns);
    // One buffer for the five tables: this runs once for most positions taken.
    buffer_.assign(n + 1 + 4 * (m + 1), 0);
    int* const u = buffer_.data();
    int* const v = u + n + 1;
    int* const match = v + m + 1;  // column -> row (1-based), 0 free
    int* const way = match + m + 1;
    int* const minv = way + m + 1;
    used_.resize(m + 1);
    std::uint8_t* const used = used_.data();
    const int* const c = cost.data();
    for (std::size_t i = 1; i <= n; ++i) {
        match[0] = static_cast<int>(i);
        std::size_t j0 = 0;
        std::fill(minv, minv + m + 1, inf);
        std::fill(used, used + m + 1, 0);
        do {
            used[j0] = 1;
            const auto i0 = static_cast<std::size_t>(match[j0]);
            const int* const row = c + (i0 - 1) * m - 1;
            const int ui = u[i0];
            int delta = inf;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= m; ++j) {
                if (used[j]) continue;
                const int cur = row[j] - ui - v[j];
                if (cur < minv[j]) {
                    minv[j] = cur;
                    way[j] = static_cast<int>(j0);
                }
                if (minv[j] < delta) {
                    delta = minv[j];
                    j1 = j;
                }
            }
            for (std::size_t j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[match[j]] += delta;
                    v[j] -= delta;
                } else {
                    minv[j] -= delta;
                }
            }
            j0 = j1;
        } while (match[j0] != 0);
        do {
            const auto j1 = static_cast<std::size_t>(way[j0]);
            match[j0] = match[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    int total = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        if (match[j] == 0) continue;
        const int cj = c[(static_cast<std::size_t>(match[j]) - 1) * m + (j - 1)];
        if (cj >= kForbidden) return kNoMatching;
        total += cj;
    }
    return total;
}
