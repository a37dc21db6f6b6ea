/*
 * Replaces the global operator new and delete so that each block they hand out is counted by its
 * usable size, and refuses a block that would lift the count over the cap. A HeapBudget moves the
 * cap and its destructor puts the former one back, so nested budgets must end in the reverse order
 * of their making.
 */
#include "tools/solver/HeapBudget.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> cap{std::numeric_limits<std::size_t>::max()};

}  // namespace

std::size_t heapBytesInUse() { return inUse.load(std::memory_order_relaxed); }

HeapBudget::HeapBudget(std::size_t bytes) : previous_(cap.load()) {
    const std::size_t now = heapBytesInUse();
    // Saturates at the largest size, as a wrapped sum would be a tiny cap.
    cap.store(bytes > std::numeric_limits<std::size_t>::max() - now ? std::numeric_limits<std::size_t>::max() : now + bytes);
}

HeapBudget::~HeapBudget() { cap.store(previous_); }

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    const std::size_t got = ::malloc_usable_size(block);
    // Counts first and compares after, so two threads cannot both claim the same last bytes.
    if (inUse.fetch_add(got, std::memory_order_relaxed) + got > cap.load(std::memory_order_relaxed)) {
        inUse.fetch_sub(got, std::memory_order_relaxed);
        std::free(block);
        throw std::bad_alloc();
    }
    return block;
}

void* operator new[](std::size_t size) { return ::operator new(size); }

void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    inUse.fetch_sub(::malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

void operator delete[](void* block) noexcept { ::operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { ::operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { ::operator delete(block); }
