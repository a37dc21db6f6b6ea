/*
 * Sizes the memory limit of a search from what the process already holds, read anew from the
 * system at each call of gameSearchMemory.
 */
#include "game/SearchBudget.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// The room held back from what is left, for what a search allocates before it looks again.
constexpr double kOvershootShare = 0.25;

}  // namespace

std::uint64_t residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    unsigned long long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%llu %llu", &size, &resident) == 2;
    std::fclose(statm);
    const long page = ::sysconf(_SC_PAGESIZE);
    return read && page > 0 ? resident * static_cast<std::uint64_t>(page) : 0;
}

// With 512 MiB budget, 112 resident and share 0.75, 400 are left, 300 after the holdback, and the
// search gets 225. A full process leaves 0, so kMinSearchMemory applies.
std::uint64_t searchMemoryWithin(std::uint64_t budget, std::uint64_t resident, double share) {
    const std::uint64_t left = budget > resident ? budget - resident : 0;
    const auto room = static_cast<std::uint64_t>(static_cast<double>(left) * (1 - kOvershootShare) * share);
    return std::max(room, kMinSearchMemory);
}

std::uint64_t gameSearchMemory(double share) { return searchMemoryWithin(kGameMemoryBudget, residentBytes(), share); }
