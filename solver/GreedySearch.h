#pragma once

#include "solver/ChildArea.h"
#include "solver/Corral.h"
#include "solver/CorralDeadlock.h"
#include "solver/FixedCans.h"
#include "solver/OpenPositions.h"
#include "solver/PackingOrder.h"
#include "solver/PullBound.h"
#include "solver/SearchBase.h"
#include "solver/SearchOrder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace search {

// The fast search: greedy best-first over positions (states) that keep the player's area, not
// its square, the one its lower bound puts nearest the goal first. A position is stored once
// per area, the player on the area's lowest square (normalised), so the table holds each
// area once and an area is expanded once. In the field's words a piece
// of trash is a box, a can a goal, the player the pusher, a region the player cannot reach a
// corral; a position that can never be completed is a deadlock.
//
// One expansion, in step(): take the next open position (OpenPositions: by the bound, by
// feature-space cells, or both by turns); skip it when expanded already; stop when it is the
// goal, or when the search the other way holds the same area (the halves meet); else generate
// its children (childrenForwards / childrenBackwards), each walked to name its area and looked
// up in the other search's table, so the halves meet as soon as their frontiers touch.
//
// Forwards (from the start, pushes): pushes that leave a freeze deadlock are cut (DeadlockCheck),
// so are a corral's other pushes where one corral must be opened first (CorralPruning, after
// the PI-corral rule), a corral that cannot be opened is learnt dead (CorralDeadlock), and so is
// a position whose boxes frozen on goals shut the others off from goals (FixedCans); a push
// into a room of goals that must be filled in one order goes on to its goal there push by push
// (PackingOrder, a goal-room macro). Backwards (from the solved position, pulls) towards the
// start: rooms of goals that must be filled in one order are emptied in any order that works,
// which a forward search finds only by trying; its bound is PullBound. Either direction run to
// the end without a solution proves there is none. Both run in slices, so one caller can take
// turns between them (bidirectional search).
class GreedySearch : SearchBase {
public:
    GreedySearch(const Puzzle& p, SolveLimits limits, bool backward, ForwardOrder order = ForwardOrder::cells);

    // False when this direction cannot be searched (backwards: more cans than trash, or the
    // player starting on a wall); `result` then tells nothing.
    bool begin(SolveResult& result);
    // Up to `expansions` expansions; true once `result` is final (solved, unsolvable or a limit).
    bool step(SolveResult& result, std::uint64_t expansions);
    // The search the other way: an area that both hold joins their halves into a solution.
    // Null: none, or no longer.
    void meet(const GreedySearch* partner) { partner_ = partner; }
    // Its figures (positions kept, memory held) into `result` as they stand, for a search
    // ended by its partner's solution.
    void tally(SolveResult& result) { finish(result, otherBytes()); }
    // What it holds now, and the most it held since the last look, its growth included.
    std::uint64_t heldNow() const { return held(otherBytes()); }
    std::uint64_t takeHeldPeak() { return SearchBase::takeHeldPeak(otherBytes()); }
    // Lets the search hold more: what a partner that stopped held is free now.
    void widen(std::uint64_t bytes, std::uint64_t positions);
    // Before begin: an order of the open positions other than this direction's own.
    void order(SearchOrder order) { open_.order(std::move(order)); }

private:
    // Payload: parent id (kRoot for a start), pushes made with the expanded mark in its top
    // bit, bound in pushes; with the cells' order, the weight of the way there.
    static constexpr std::size_t kPayload = 12, kWeighedPayload = 16, kWeightAt = 12;
    static constexpr std::uint32_t kRoot = 0xFFFFFFFF, kExpanded = 0x80000000;
    static std::uint32_t parentOf(const unsigned char* n) { return loadField<std::uint32_t>(n); }
    static std::uint32_t pushesOf(const unsigned char* n) { return loadField<std::uint32_t>(n + 4) & ~kExpanded; }
    static std::uint32_t boundOf(const unsigned char* n) { return loadField<std::uint32_t>(n + 8); }
    // Whether the child just stored in key_ is held by the search the other way: then met_
    // names both and the children stop.
    bool meets(std::uint32_t child, std::uint64_t hash);
    // Marks the position expanded; false when it was already.
    bool expand(std::uint32_t id);

    std::uint64_t otherBytes() const {
        return (pulls_ ? pulls_->bytes() : 0) + open_.bytes() + corralDead_.bytes() + fixedCans_.bytes();
    }
    // The key of `trash` (ascending) with the player somewhere in the area of `player`, into key_.
    void encodeArea(const std::uint16_t* trash, int player);
    // The same for a child of the position whose area walk_ holds, its piece moved from `from`
    // to `to` (a push or a pull), the player on `player`.
    void encodeChild(const std::uint16_t* trash, int player, int from, int to);
    bool addStart(const std::uint16_t* trash, int player, std::uint32_t bound, SolveResult& result);
    // The goal of this direction: every piece on a goal forwards, the start backwards.
    bool atGoal(const std::uint16_t* trash) const;
    void solved(SolveResult& result, std::uint32_t id, std::uint32_t partnerId);
    // Positions along the chain to `id`, in the order they are played.
    std::vector<std::vector<std::uint16_t>> played(std::uint32_t id) const;
    // The children of the position in trash_, whose area walk_ holds.
    void childrenForwards(std::uint32_t id, SolveResult& result);
    void childrenBackwards(std::uint32_t id, SolveResult& result);
    // The id of the position in key_, counted as generated; kFull, with the search stopped at
    // its limit, when the table takes no more.
    std::uint32_t findChild(SolveResult& result, std::uint64_t hash, bool& added);
    // A child in next_ (`move` of the piece from `from` to `to`, the player then on `player`)
    // named and kept aside, its slots in both tables asked for; unstage puts it back in next_
    // and key_.
    struct Staged {
        Push move;
        int from, to, player;
        std::uint64_t hash;
    };
    void stage(const Push& move, int from, int to, int player);
    const Staged& unstage(std::size_t c);
    void clearStaged();
    void store(std::uint32_t child, std::uint32_t parent, std::uint32_t pushes, std::uint32_t bound,
               const std::uint16_t* trash, std::uint32_t cell = OpenPositions::kNoCell);
    // A piece just pushed into a room of cans goes on to its can there, push by push.
    void packRoom(std::uint32_t entered, int piece, SolveResult& result);

    bool backward_;
    const GreedySearch* partner_ = nullptr;
    bool parentOnWall_ = false;  // the area walk_ holds starts on a wall square
    CorralPruning corral_;  // forwards only
    CorralDeadlock corralDead_;  // forwards only
    FixedCans fixedCans_;        // forwards only
    PlayerWalk childWalk_;  // the areas of children, while walk_ holds the parent's
    ChildArea childArea_;   // most of them, from the parent's
    PackingOrder packing_;  // forwards only
    OpenPositions open_;
    std::optional<PullBound> pulls_;  // backwards only
    struct Entered {
        std::uint32_t id;
        int piece;
    };
    std::vector<Entered> entered_;  // children with a piece just pushed into a room
    std::vector<std::uint16_t> macroTrash_;
    std::vector<Staged> staged_;
    std::vector<std::uint16_t> stagedTrash_;
    std::vector<std::uint64_t> stagedKeys_;
    struct Met {
        std::uint32_t ours = PositionTable::kFull, theirs = PositionTable::kFull;
    };
    Met met_;
};

}  // namespace search
