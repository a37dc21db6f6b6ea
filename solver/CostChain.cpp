#include "solver/CostChain.h"

#include <algorithm>

std::vector<std::vector<std::uint16_t>> costChain(const Puzzle& p, const PositionCodec& codec, const PositionTable& table,
                                                  PlayerWalk& walk, std::uint32_t goal, CostOf costOf,
                                                  std::uint64_t pushScale, int& startPlayer) {
    const std::size_t pieces = p.trash.size();
    std::vector<std::uint16_t> trash(pieces), before(pieces), start(pieces);
    std::vector<std::uint64_t> key(codec.words());
    startPlayer = codec.decode(table.key(0), start.data());
    std::vector<std::vector<std::uint16_t>> chain;
    std::uint32_t at = goal;
    int player = codec.decode(table.key(at), trash.data());
    chain.push_back(trash);
    auto piece = [&](int sq) { return std::binary_search(trash.begin(), trash.end(), static_cast<std::uint16_t>(sq)); };
    // A step of `steps` walked and one push costs (steps + 1) moves and one push.
    auto costAfter = [&](std::uint32_t id, int steps) {
        return costOf(table.payload(id)) + static_cast<std::uint64_t>(steps + 1) * pushScale + 1;
    };
    while (at != 0) {
        const std::uint64_t cost = costOf(table.payload(at));
        std::uint32_t previous = PositionTable::kFull;
        for (int dir = 0; dir < 4 && previous == PositionTable::kFull; ++dir) {
            const int d = directionOffset(p, dir), stand = player - d;
            if (!piece(player + d) || p.wall[static_cast<std::size_t>(stand)] || piece(stand)) continue;
            // Before the push: the piece on the player's square, the rest as now.
            before = trash;
            std::replace(before.begin(), before.end(), static_cast<std::uint16_t>(player + d),
                         static_cast<std::uint16_t>(player));
            std::sort(before.begin(), before.end());
            // The start may have the player on a wall square, which no walk from the stand enters.
            if (before == start) {
                walk.walk(startPlayer, before.data(), pieces, {static_cast<std::uint16_t>(stand)});
                if (walk.reached(stand) && costAfter(0, walk.steps(stand)) == cost) {
                    previous = 0;
                    break;
                }
            }
            walk.walk(stand, before.data(), pieces, {});
            for (int sq = 0; sq < p.size() && previous == PositionTable::kFull; ++sq) {
                if (!walk.reached(sq)) continue;
                codec.encode(before.data(), sq, key.data());
                const std::uint32_t id = table.lookup(key.data());
                if (id != PositionTable::kFull && id != at && costAfter(id, walk.steps(sq)) == cost) previous = id;
            }
        }
        if (previous == PositionTable::kFull) return {};
        at = previous;
        player = codec.decode(table.key(at), trash.data());
        chain.push_back(trash);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}
