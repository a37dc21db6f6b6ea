/*
 * Routes the replaced operator new forms through one function that records the biggest request
 * while a LargestAllocation lives. The flag and the maximum are shared by the whole binary, so one
 * watcher at a time is what the figures are meant for.
 */
#include "tests/game/LargestAllocation.h"

#include <cstdlib>
#include <new>

// Replaces the global allocation functions of this test binary with ones that note the largest size.
namespace {
bool watching = false;
std::size_t largest = 0;

void* allocate(std::size_t size) {
    if (watching && size > largest) largest = size;
    // malloc may answer a size of 0 with null, which would look like a failure here, so one byte
    // is asked for instead.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

LargestAllocation::LargestAllocation() {
    largest = 0;
    watching = true;
}
LargestAllocation::~LargestAllocation() { watching = false; }
std::size_t LargestAllocation::bytes() const { return largest; }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The nothrow form must report failure as null, so the exception from allocate ends here.
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
