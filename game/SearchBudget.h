#pragma once

#include <cstdint>

// The memory the whole game may hold while the solver helps; the searches get what the process
// does not hold yet, so a search at its limit leaves the process within this.
inline constexpr std::uint64_t kGameMemoryBudget = std::uint64_t{512} << 20;
// A search gets at least this, however full the process: it can still answer small levels.
inline constexpr std::uint64_t kMinSearchMemory = std::uint64_t{16} << 20;

// What this process holds in memory now (resident pages); 0 where the system does not say.
std::uint64_t residentBytes();

// The limit of a search that takes `share` (of 1) of what `resident` leaves of `budget`. A part
// of that room is held back: a search passes its own count by up to one table's growth before it
// sees its limit.
std::uint64_t searchMemoryWithin(std::uint64_t budget, std::uint64_t resident, double share);

// For the searches of the game: the asked one takes most, the watch the rest, so that both at
// once stay within kGameMemoryBudget.
inline constexpr double kAskedSearchShare = 0.75;
inline constexpr double kWatchSearchShare = 0.25;
std::uint64_t gameSearchMemory(double share);
