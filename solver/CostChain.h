#pragma once

#include "solver/PlayerWalk.h"
#include "solver/PositionTable.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

// The positions of a shortest way from the start (id 0) to `goal`, found backwards through the
// table by costs alone, so positions need not keep their parent. From each position it tries
// every pull that undoes a push and every square the player could have pushed it from: a
// position held at the cost that step would have cost is on a way just as short. Every cost
// kept is that of some way to its position, and the position that set it keeps its own, so the
// walk back always ends at the start. Empty if it does not (a table that breaks that promise).
using CostOf = std::uint64_t (*)(const unsigned char*);
std::vector<std::vector<std::uint16_t>> costChain(const Puzzle& p, const PositionCodec& codec, const PositionTable& table,
                                                  PlayerWalk& walk, std::uint32_t goal, CostOf costOf,
                                                  std::uint64_t pushScale, int& startPlayer);
