#pragma once

#include "solver/PlayerWalk.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// Rooms of cans (cans side by side) and the order they fill in, found backwards: the room full,
// the pieces that can be pulled off it with the player coming from the start go first, then
// those freed by them, and so on. The last taken out is the first to fill. Cans that nothing
// frees keep no place in the order, and a room whose cans all come out at once keeps none:
// their order does not matter. Levels with spare cans need not fill a room, so they get none.
class PackingOrder {
public:
    PackingOrder() = default;
    explicit PackingOrder(const Puzzle& puzzle);

    // Any room whose cans fill in an order.
    bool ordered() const { return !rooms_.empty(); }
    // A can of such a room.
    bool inRoom(int square) const { return !roomOf_.empty() && roomOf_[static_cast<std::size_t>(square)] >= 0; }
    // How deep in its room's order a can lies: 1 is taken out first, filled last. 0 for a can
    // with no place in an order, or a square that is no can.
    int depth(int square) const { return depth_.empty() ? 0 : depth_[static_cast<std::size_t>(square)]; }
    // The empty cans of ordered rooms, `trash` (squares of the pieces) given, that no piece can
    // reach any more while the filled ones of their room stay: the room was filled in a wrong
    // order, or a piece is on its way through.
    std::uint32_t shutOff(const std::uint16_t* trash, std::size_t pieces);
    // For a piece just pushed onto a can of an ordered room from outside: the squares (the
    // first its own) by single pushes to the deepest empty can it reaches there without
    // shutting another off, the other pieces where they are. Empty when there is none further.
    const std::vector<int>& wayIn(int piece, int player, const std::uint16_t* trash, std::size_t pieces);

private:
    struct Room {
        std::vector<int> cans;
        std::unordered_map<std::uint64_t, std::uint32_t> shut;  // by the cans filled, as bits
    };
    // Whether the piece on `can` comes off its room by pulls, with `filled` in the way.
    bool comesOff(int can, const std::vector<int>& filled, int room);
    std::uint32_t shutOff(Room& room, std::uint64_t filled);

    const Puzzle* p_ = nullptr;
    std::vector<int> depth_, roomOf_;
    std::vector<Room> rooms_;          // the ordered ones
    std::vector<std::uint8_t> full_;   // scratch: squares holding a piece
    std::optional<PlayerWalk> walk_;
    std::vector<int> way_;
    std::vector<std::uint64_t> masks_;
};
