#pragma once

#include "solver/Corral.h"
#include "solver/Deadlock.h"
#include "solver/PlayerWalk.h"
#include "solver/PushDistances.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace search {

// Corral deadlocks, learnt (in the field's words: a corral deadlock search with a deadlock
// table). Where a position has a corral that must be opened, the corral is searched alone: only
// its pieces stay on the board, which can only make the level easier. When within a small budget
// of positions those pieces can neither all reach cans nor let the player into the corral, no
// solution exists from here, nor from any position that holds the same pieces with the player
// on the same side of them. Such a set is learnt, and later positions are checked against it.
class CorralDeadlock {
public:
    CorralDeadlock(const Puzzle& p, const PushDistances& distances);

    // Whether the position (`pieces` squares in `trash`, the player's square, `occupied` marking
    // them) holds a learnt dead set with the player on its side.
    bool known(const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint8_t>& occupied, int player) const;
    // Searches the corral `corral` chose for this position, once per set of pieces and side;
    // true when it is dead, the set then learnt.
    bool dead(const std::uint16_t* trash, const CorralPruning& corral, int player);

    std::uint64_t bytes() const { return bytes_; }
    std::size_t learnt() const { return sets_.size(); }
    bool any() const { return !sets_.empty(); }
    std::size_t tried() const { return tried_.size(); }

    // Positions of the corral's search, at most.
    static constexpr std::size_t kBudget = 400;
    // Corrals of more pieces are not searched: they seldom finish within the budget.
    static constexpr std::size_t kMostPieces = 8;

private:
    struct DeadSet {
        std::vector<std::uint16_t> pieces;
        std::vector<std::uint64_t> side;  // squares the player may stand on, as bits
    };
    // The corral alone from pieces `pieces` (ascending) and the player's square: false when
    // they reach cans or open the corral, or the budget runs out.
    bool searchAlone(const std::vector<std::uint16_t>& pieces, int player, const CorralPruning& corral);

    const Puzzle& p_;
    const PushDistances& distances_;
    DeadlockCheck freeze_;
    PlayerWalk walk_;
    std::vector<DeadSet> sets_;
    std::vector<std::vector<std::uint32_t>> byFirst_;  // the sets by their lowest piece
    std::unordered_set<std::uint64_t> tried_;          // sets and sides searched, by hash
    std::vector<std::uint8_t> occupied_;
    std::uint64_t bytes_ = 0;
};

}  // namespace search
