#pragma once

// While one of these lives, the `allowed`-th next allocation with operator new and every one after
// it throws std::bad_alloc (0 = the very next one). Lets tests reach the out-of-memory paths.
class FailingAllocation {
public:
    explicit FailingAllocation(int allowed);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
};
