#include "solver/CorralDeadlock.h"

#include <algorithm>
#include <deque>
#include <string>

namespace search {

CorralDeadlock::CorralDeadlock(const Puzzle& p, const PushDistances& distances)
    : p_(p), distances_(distances), freeze_(p, distances), walk_(p),
      byFirst_(static_cast<std::size_t>(p.size())), occupied_(static_cast<std::size_t>(p.size()), 0) {}

bool CorralDeadlock::known(const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint8_t>& occupied,
                           int player) const {
    if (sets_.empty()) return false;
    const auto sq = static_cast<std::size_t>(player);
    for (std::size_t i = 0; i < pieces; ++i) {
        for (const std::uint32_t k : byFirst_[trash[i]]) {
            const DeadSet& s = sets_[k];
            if (!(s.side[sq / 64] >> (sq % 64) & 1)) continue;
            if (std::all_of(s.pieces.begin(), s.pieces.end(), [&](std::uint16_t at) { return occupied[at] != 0; }))
                return true;
        }
    }
    return false;
}

bool CorralDeadlock::dead(const std::uint16_t* trash, const CorralPruning& corral, int player) {
    const std::vector<int>& fence = corral.chosenFence();
    if (fence.empty() || fence.size() > kMostPieces) return false;
    std::vector<std::uint16_t> pieces;
    for (const int k : fence) pieces.push_back(trash[k]);
    std::sort(pieces.begin(), pieces.end());
    // The player's side of the pieces alone, named by its lowest square.
    walk_.walk(player, pieces.data(), pieces.size(), {});
    std::uint64_t h = static_cast<std::uint64_t>(walk_.lowest()) * 0x9E3779B97F4A7C15ull;
    for (const std::uint16_t sq : pieces) h = (h ^ sq) * 0xFF51AFD7ED558CCDull;
    if (!tried_.insert(h).second) return false;
    bytes_ += 32;
    if (!searchAlone(pieces, player, corral)) return false;
    walk_.walk(player, pieces.data(), pieces.size(), {});
    DeadSet set{.pieces = pieces, .side = std::vector<std::uint64_t>((static_cast<std::size_t>(p_.size()) + 63) / 64, 0)};
    for (int sq = 0; sq < p_.size(); ++sq) {
        if (walk_.reached(sq)) set.side[static_cast<std::size_t>(sq) / 64] |= std::uint64_t{1} << (sq % 64);
    }
    bytes_ += set.pieces.size() * 2 + set.side.size() * 8 + 64;
    byFirst_[pieces.front()].push_back(static_cast<std::uint32_t>(sets_.size()));
    sets_.push_back(std::move(set));
    return true;
}

bool CorralDeadlock::searchAlone(const std::vector<std::uint16_t>& start, int player, const CorralPruning& corral) {
    const std::size_t n = start.size();
    // Waiting: the pieces, then the player's square; seen: the same with the lowest square of
    // the player's area, so an area counts once.
    std::unordered_set<std::u16string> seen;
    std::deque<std::u16string> queue;
    std::u16string key(start.begin(), start.end());
    key.push_back(static_cast<char16_t>(player));
    queue.push_back(key);
    std::vector<std::uint16_t> pieces(n), next(n);
    while (!queue.empty()) {
        key = std::move(queue.front());
        queue.pop_front();
        std::copy(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(n), pieces.begin());
        walk_.walk(key[n], pieces.data(), n, {});
        key[n] = static_cast<char16_t>(walk_.lowest());
        if (!seen.insert(key).second) continue;
        if (seen.size() > kBudget) return false;
        if (std::all_of(pieces.begin(), pieces.end(), [&](std::uint16_t sq) { return p_.can[sq] != 0; })) return false;
        for (int sq = 0; sq < p_.size(); ++sq) {
            if (walk_.reached(sq) && corral.insideChosen(sq)) return false;
        }
        for (const std::uint16_t sq : pieces) occupied_[sq] = 1;
        for (std::size_t i = 0; i < n; ++i) {
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p_, dir), from = pieces[i], to = from + d;
                const auto t = static_cast<std::size_t>(to);
                if (!walk_.reached(from - d) || p_.wall[t] || occupied_[t] || distances_.dead(to)) continue;
                occupied_[static_cast<std::size_t>(from)] = 0;
                occupied_[t] = 1;
                const bool frozen = freeze_.deadlocked(occupied_, to);
                occupied_[t] = 0;
                occupied_[static_cast<std::size_t>(from)] = 1;
                if (frozen) continue;
                next = pieces;
                next[i] = static_cast<std::uint16_t>(to);
                std::sort(next.begin(), next.end());
                std::u16string child(next.begin(), next.end());
                child.push_back(static_cast<char16_t>(from));
                queue.push_back(std::move(child));
            }
        }
        for (const std::uint16_t sq : pieces) occupied_[sq] = 0;
    }
    return true;
}

}  // namespace search
