#include "solver/PackingOrder.h"

#include <algorithm>
#include <bit>
#include <set>
#include <utility>

namespace {

// The cans connected to `from` by steps between cans.
std::vector<int> roomAround(const Puzzle& p, int from, std::vector<std::uint8_t>& seen) {
    std::vector<int> room{from};
    seen[static_cast<std::size_t>(from)] = 1;
    for (std::size_t head = 0; head < room.size(); ++head) {
        for (int dir = 0; dir < 4; ++dir) {
            const int n = room[head] + directionOffset(p, dir);
            const auto i = static_cast<std::size_t>(n);
            if (!p.can[i] || p.wall[i] || seen[i]) continue;
            seen[i] = 1;
            room.push_back(n);
        }
    }
    return room;
}

// Rooms past this many cans keep no order: their filled cans are kept as bits of one word.
constexpr std::size_t kMaxRoomCans = 64;
// Ways of filling a room kept with what they shut off; past this many they are forgotten.
constexpr std::size_t kMaxKeptFillings = 1 << 16;

}  // namespace

PackingOrder::PackingOrder(const Puzzle& p)
    : p_(&p), depth_(static_cast<std::size_t>(p.size()), 0), roomOf_(depth_.size(), -1), full_(depth_.size(), 0) {
    walk_.emplace(p);
    if (p.canCount() != static_cast<int>(p.trash.size()) || p.player < 0 || p.wall[static_cast<std::size_t>(p.player)])
        return;
    std::vector<std::uint8_t> seen(depth_.size(), 0);
    for (int sq = 0; sq < p.size(); ++sq) {
        const auto i = static_cast<std::size_t>(sq);
        if (!p.can[i] || p.wall[i] || seen[i]) continue;
        std::vector<int> room = roomAround(p, sq, seen);
        // The player starting inside the room could not be placed by the backward view.
        if (room.size() < 2 || room.size() > kMaxRoomCans || std::find(room.begin(), room.end(), p.player) != room.end())
            continue;
        const int index = static_cast<int>(rooms_.size());
        for (int c : room) roomOf_[static_cast<std::size_t>(c)] = index;
        std::vector<int> filled = room, off;
        int depth = 1;
        for (; !filled.empty(); ++depth) {
            off.clear();
            // Each piece is tried with all the others still in: taking more out only frees it.
            for (int c : filled)
                if (comesOff(c, filled, index)) off.push_back(c);
            if (off.empty()) break;
            for (int c : off) {
                depth_[static_cast<std::size_t>(c)] = depth;
                filled.erase(std::find(filled.begin(), filled.end(), c));
            }
        }
        if (depth > 2) {
            rooms_.push_back({.cans = room, .shut = {}});
        } else {
            for (int c : room) depth_[static_cast<std::size_t>(c)] = 0, roomOf_[static_cast<std::size_t>(c)] = -1;
        }
    }
}

bool PackingOrder::comesOff(int can, const std::vector<int>& filled, int room) {
    const Puzzle& p = *p_;
    PlayerWalk& walk = *walk_;
    std::vector<std::uint16_t> others;
    for (int c : filled)
        if (c != can) others.push_back(static_cast<std::uint16_t>(c));
    for (int c : others) full_[static_cast<std::size_t>(c)] = 1;
    // States are the piece's square and the lowest square of the player's area.
    std::set<std::pair<int, int>> done;
    std::vector<std::pair<int, int>> queue{{can, p.player}};  // piece, player
    bool off = false;
    for (std::size_t head = 0; head < queue.size() && !off; ++head) {
        const auto [piece, player] = queue[head];
        others.push_back(static_cast<std::uint16_t>(piece));
        walk.walk(player, others.data(), others.size(), {});
        others.pop_back();
        if (!done.insert({piece, walk.lowest()}).second) continue;
        for (int dir = 0; dir < 4 && !off; ++dir) {
            const int d = directionOffset(p, dir), stand = piece + d, back = piece + 2 * d;
            const auto b = static_cast<std::size_t>(back);
            if (!walk.reached(stand) || p.wall[b] || full_[b]) continue;
            if (roomOf_[static_cast<std::size_t>(stand)] != room) off = true;
            else queue.push_back({stand, back});
        }
    }
    for (int c : others) full_[static_cast<std::size_t>(c)] = 0;
    return off;
}

std::uint32_t PackingOrder::shutOff(Room& room, std::uint64_t filled) {
    const auto kept = room.shut.find(filled);
    if (kept != room.shut.end()) return kept->second;
    std::vector<int> in;
    for (std::size_t k = 0; k < room.cans.size(); ++k)
        if (filled >> k & 1) in.push_back(room.cans[k]);
    const int index = roomOf_[static_cast<std::size_t>(room.cans[0])];
    std::uint32_t shut = 0;
    // A piece pushed onto an empty can could be pulled off it the same way back.
    for (std::size_t k = 0; k < room.cans.size(); ++k) {
        const int c = room.cans[k];
        if (filled >> k & 1 || depth_[static_cast<std::size_t>(c)] == 0) continue;
        in.push_back(c);
        shut += !comesOff(c, in, index);
        in.pop_back();
    }
    if (room.shut.size() >= kMaxKeptFillings) room.shut.clear();
    room.shut.emplace(filled, shut);
    return shut;
}

std::uint32_t PackingOrder::shutOff(const std::uint16_t* trash, std::size_t pieces) {
    for (std::size_t k = 0; k < pieces; ++k) full_[trash[k]] = 1;
    std::vector<std::uint64_t>& filled = masks_;
    filled.assign(rooms_.size(), 0);
    for (std::size_t r = 0; r < rooms_.size(); ++r) {
        const auto& cans = rooms_[r].cans;
        for (std::size_t k = 0; k < cans.size(); ++k)
            if (full_[static_cast<std::size_t>(cans[k])]) filled[r] |= std::uint64_t{1} << k;
    }
    for (std::size_t k = 0; k < pieces; ++k) full_[trash[k]] = 0;
    std::uint32_t shut = 0;
    for (std::size_t r = 0; r < rooms_.size(); ++r) {
        // Empty of any piece the room shuts nothing off; full, nothing is left to fill.
        if (filled[r] != 0 && std::popcount(filled[r]) != static_cast<int>(rooms_[r].cans.size()))
            shut += shutOff(rooms_[r], filled[r]);
    }
    return shut;
}

const std::vector<int>& PackingOrder::wayIn(int piece, int player, const std::uint16_t* trash, std::size_t pieces) {
    const Puzzle& p = *p_;
    way_.clear();
    const int room = roomOf_[static_cast<std::size_t>(piece)];
    if (room < 0) return way_;
    std::vector<std::uint16_t> others, moved(trash, trash + pieces);
    for (std::size_t k = 0; k < pieces; ++k)
        if (trash[k] != piece) others.push_back(trash[k]);
    for (std::uint16_t t : others) full_[t] = 1;
    PlayerWalk& walk = *walk_;
    std::set<std::pair<int, int>> done;
    struct State {
        int piece, player, parent;
    };
    std::vector<State> queue{{piece, player, -1}};
    const auto at = std::find(moved.begin(), moved.end(), piece) - moved.begin();
    int best = -1;
    std::uint32_t bestShut = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const State s = queue[head];
        others.push_back(static_cast<std::uint16_t>(s.piece));
        walk.walk(s.player, others.data(), others.size(), {});
        others.pop_back();
        if (!done.insert({s.piece, walk.lowest()}).second) continue;
        for (int dir = 0; dir < 4; ++dir) {
            const int d = directionOffset(p, dir), to = s.piece + d;
            const auto t = static_cast<std::size_t>(to);
            if (!walk.reached(s.piece - d) || full_[t] || roomOf_[t] != room) continue;
            queue.push_back({to, s.piece, static_cast<int>(head)});
        }
        // Weighing the can walks again, so it comes after the pushes from here are taken.
        moved[static_cast<std::size_t>(at)] = static_cast<std::uint16_t>(s.piece);
        for (std::uint16_t t : others) full_[t] = 0;
        const std::uint32_t shut = shutOff(moved.data(), pieces);
        for (std::uint16_t t : others) full_[t] = 1;
        const int deeper = best < 0 ? 0 : depth_[static_cast<std::size_t>(queue[static_cast<std::size_t>(best)].piece)];
        if (best < 0 || shut < bestShut || (shut == bestShut && depth_[static_cast<std::size_t>(s.piece)] > deeper))
            best = static_cast<int>(head), bestShut = shut;
    }
    for (std::uint16_t t : others) full_[t] = 0;
    if (best <= 0) return way_;
    for (int k = best; k >= 0; k = queue[static_cast<std::size_t>(k)].parent) way_.push_back(queue[static_cast<std::size_t>(k)].piece);
    std::reverse(way_.begin(), way_.end());
    return way_;
}
