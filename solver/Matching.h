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

private:
    std::vector<int> buffer_;
    std::vector<std::uint8_t> used_;
};
