#pragma once

#include <cstddef>

// The program's heap in use, counted by its own operator new and delete, and a cap on it that
// makes operator new fail (std::bad_alloc) beyond it, so that work whose memory has no count of
// its own, reading a level, is held to --max-memory as the search is.
std::size_t heapBytesInUse();

// Caps the heap at what is in use now plus `bytes` while it lives.
class HeapBudget {
public:
    explicit HeapBudget(std::size_t bytes);
    HeapBudget(const HeapBudget&) = delete;
    HeapBudget& operator=(const HeapBudget&) = delete;
    ~HeapBudget();

private:
    std::size_t previous_;
};
