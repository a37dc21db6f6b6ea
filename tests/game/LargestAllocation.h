#pragma once

#include <cstddef>

// While one of these lives, the size of the largest single allocation with operator new is kept;
// lets a test see that a load gave up before it allocated a big board.
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    std::size_t bytes() const;
};
