#pragma once

#include "solver/CellCycle.h"
#include "solver/Corral.h"
#include "solver/FeatureSpace.h"
#include "solver/PackingOrder.h"
#include "solver/SearchBase.h"
#include "solver/SearchOrder.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace search {

// Greedy best-first over positions that keep the player's area, not its square: the position
// that seems nearest its goal goes first. Positions are stored with the player's exact square
// (for the replay) and marked done by area, so an area is expanded once.
// Meeting the search the other way in an area ends both.
//
// Forwards it pushes from the start towards the cans. Backwards it pulls from the solved
// position (every can filled, the player in any of its areas) towards the start: rooms of cans
// that must be filled in one order are emptied in any order that works, which a forward search
// finds only by trying. Either search run to the end without a solution proves there is none.
// Both run in slices, so one caller can take turns between them.
//
// Forwards the open positions may also be taken by cells of alike positions in turns (see
// FeatureSpace), each cell's lightest first, or by turns between that and the bound's order.
enum class ForwardOrder : std::uint8_t { bound, cells, both };

class GreedySearch : SearchBase {
public:
    GreedySearch(const Puzzle& p, SolveLimits limits, bool backward, ForwardOrder order = ForwardOrder::cells);

    // False when this direction cannot be searched (backwards: more cans than trash, or the
    // player starting on a wall); `result` then tells nothing.
    bool begin(SolveResult& result);
    // Up to `expansions` expansions; true once `result` is final (solved, unsolvable or a limit).
    bool step(SolveResult& result, std::uint64_t expansions);
    // The search the other way: an area that both have expanded joins their halves into a solution.
    void meet(const GreedySearch* partner) { partner_ = partner; }
    // Before begin: an order of the open positions other than this direction's own.
    void order(SearchOrder order) { order_ = std::move(order); }

private:
    // Payload: parent id (kRoot for a start), pushes made, bound in pushes; with the cells'
    // order, the weight of the way there.
    static constexpr std::size_t kPayload = 12, kWeighedPayload = 16;
    static constexpr std::uint32_t kRoot = 0xFFFFFFFF;
    static std::uint32_t parentOf(const unsigned char* n) { return loadField<std::uint32_t>(n); }
    static std::uint32_t pushesOf(const unsigned char* n) { return loadField<std::uint32_t>(n + 4); }

    std::uint64_t otherBytes() const {
        return done_.bytes() + pullSolved_.bytes() + openBytes_ + open_.size() * 64 + cycle_.bytes();
    }
    void add(std::uint64_t priority, std::uint32_t id);
    bool openEmpty() const { return open_.empty() && cycle_.empty(); }
    // The next open position, by the bound's order or from the cells' turn.
    std::uint32_t takeOpen();
    bool addStart(const std::uint16_t* trash, int player, std::uint32_t bound, SolveResult& result);
    bool backAtStart() const;
    void solved(SolveResult& result, std::uint32_t id, std::uint32_t partnerId);
    // Positions along the chain to `id`, in the order they are played.
    std::vector<std::vector<std::uint16_t>> played(std::uint32_t id) const;
    // Backwards: pull distances to the start squares, the bound over them, the pulls open.
    void measurePulls();
    void pullRow(int square, int* row) const;
    std::uint32_t keepPullBound();
    void childrenBackwards(std::uint32_t id, SolveResult& result);
    void childrenForwards(std::uint32_t id, SolveResult& result);
    // The id of the position in key_, counted as generated; kFull, with the search stopped at
    // its limit, when the table takes no more.
    std::uint32_t findChild(SolveResult& result, bool& added);
    static constexpr std::uint32_t kNoCell = 0xFFFFFFFF;  // not measured yet
    void store(std::uint32_t child, std::uint32_t parent, std::uint32_t pushes, std::uint32_t bound,
               const std::uint16_t* trash, std::uint32_t cell = kNoCell);
    // A piece just pushed into a room of cans goes on to its can there, push by push.
    void packRoom(std::uint32_t entered, int piece, SolveResult& result);

    bool backward_;
    const GreedySearch* partner_ = nullptr;
    CorralPruning corral_;  // forwards only
    PositionTable done_;  // by area: the id of the position expanded there
    std::map<std::uint64_t, std::vector<std::uint32_t>> open_;
    std::uint64_t openBytes_ = 0;
    std::vector<std::uint16_t> start_;      // the start's pieces, ascending
    std::vector<std::uint16_t> pull_;       // square × pieces: pulls from a square to each start square
    std::vector<std::uint8_t> pullDead_;    // no start square can be reached from here by pulls
    // The player's area at the start: pieces home with the player outside it are not the goal,
    // and at least two pulls (one piece out and back) from it.
    std::vector<std::uint8_t> startArea_;
    Matching pullMatching_;
    MatchingCache pullSolved_{pieces_};
    std::vector<int> pullCost_;
    PackingOrder packing_;  // forwards only
    SearchOrder order_;
    struct Entered {
        std::uint32_t id;
        int piece;
    };
    std::vector<Entered> entered_;  // children with a piece just pushed into a room
    std::vector<std::uint16_t> macroTrash_;
    bool greedy_ = true, cycling_ = false;  // which orders take part
    FeatureSpace features_;
    CellCycle cycle_;
    std::uint32_t cell_ = 0, weight_ = 0;  // of the position being expanded
    bool cellKnown_ = false;
    std::uint64_t turn_ = 0;
};

}  // namespace search
