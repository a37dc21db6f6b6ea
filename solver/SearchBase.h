#pragma once

#include "solver/Deadlock.h"
#include "solver/Matching.h"
#include "solver/MatchingCache.h"
#include "solver/PlayerWalk.h"
#include "solver/PositionTable.h"
#include "solver/PushDistances.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The parts of a search that both searches of Solver.cpp build on; not for other callers.
namespace search {

// Costs compare moves first, then pushes: cost = moves · kPushScale + pushes.
constexpr std::uint64_t kPushScale = std::uint64_t{1} << 32;
constexpr std::uint32_t kHopeless = 0xFFFFFFFF;  // no can for every piece
// Expansions between looks at the clock and the memory, from the first. The fast search bounds
// every position it finds at once, which with many pieces makes one expansion slow: it looks
// at every one.
constexpr std::uint64_t kCheckEvery = 64;

// What both searches share: the board, its push distances and freeze test, the walk, the codec,
// the table of positions and the limits.
class SearchBase {
public:
    SearchBase(const Puzzle& p, SolveLimits limits, std::size_t payloadBytes, bool rankedKeys = false)
        : p_(p), limits_(limits), distances_(p), deadlock_(p, distances_), walk_(p), codec_(p, rankedKeys),
          table_(codec_.words(), payloadBytes, limits.maxMemoryBytes), pieces_(p.trash.size()),
          occupied_(static_cast<std::size_t>(p.size()), 0), trash_(pieces_), next_(pieces_),
          key_(codec_.words()), started_(std::chrono::steady_clock::now()) {
        table_.limitCount(limits.maxNodes);
        if (pieces_ > 0 && pieces_ <= kMemoMaxPieces) {
            memo_.resize(kMemoSlots);
            // No square repeats in a position, so an empty slot matches none.
            memoTrash_.assign(kMemoSlots * pieces_, 0);
        }
    }

protected:
    struct Push {
        std::uint16_t piece;  // index into trash_
        std::uint8_t dir;
    };

    // The fewest pushes still needed: every piece must reach a can of its own.
    std::uint32_t bound(const std::uint16_t* trash);
    // The same over a distance row per piece (to every can, PushDistances' order), kept in the
    // memo by one code per piece that tells its row apart; one search keeps to one kind of code.
    std::uint32_t memoBound(const std::uint16_t* codes, const std::uint16_t* const* rows);
    std::uint32_t matchedRows(const std::uint16_t* const* rows);
    // The same for the children of the position in trash_, one push each: the parent's matching
    // is kept, and a child's costs one augmenting path where the table is square.
    void keepParentBound();
    void solveParent();
    std::uint32_t childBound(const Push& push);
    bool complete(const std::uint16_t* trash) const;
    // The pushes open from the position in trash_: the stand is free, the square beyond free and
    // not dead. Fills pushes_ and the stands to walk to.
    void candidatePushes();
    bool deadAfter(const Push& push);
    // trash_ with the push made, ascending, into next_.
    void pushed(const Push& push);
    void mark(const std::uint16_t* trash, std::uint8_t value) {
        for (std::size_t k = 0; k < pieces_; ++k) occupied_[trash[k]] = value;
    }
    bool overLimits(SolveResult& result, std::uint64_t extraBytes);
    // Marks the search as stopped by `limit`.
    static void stopAt(SolveResult& result, SolveLimit limit) {
        result.status = SolveStatus::limitReached;
        result.limit = limit;
    }
    // After an expansion: whether the search ends, at a limit met inside it or at the node limit.
    bool stopsAfterExpansion(SolveResult& result) const {
        if (result.status == SolveStatus::limitReached) return true;
        if (table_.count() < limits_.maxNodes) return false;
        stopAt(result, SolveLimit::nodes);
        return true;
    }
    void finish(SolveResult& result, std::uint64_t extraBytes);
    // What the search holds now, `extraBytes` beside the table and the cache.
    std::uint64_t held(std::uint64_t extraBytes) const { return table_.bytes() + solvedCache_.bytes() + extraBytes; }
    // The most held since the last call, the table's growth included: what a caller that runs
    // two searches by turns adds to the other's held at the time.
    std::uint64_t takeHeldPeak(std::uint64_t extraBytes) {
        notePeak(extraBytes);
        return std::exchange(turnPeak_, 0);
    }
    // The moves through `positions` (pieces ascending, one push apart) from the player's square.
    std::string spell(const std::vector<std::vector<std::uint16_t>>& positions, int player);

    const Puzzle& p_;
    SolveLimits limits_;
    PushDistances distances_;
    DeadlockCheck deadlock_;
    PlayerWalk walk_;
    PositionCodec codec_;
    PositionTable table_;
    std::size_t pieces_;
    std::vector<std::uint8_t> occupied_;
    std::vector<std::uint16_t> trash_, next_, stands_;
    std::vector<std::uint64_t> key_;
    std::vector<Push> pushes_;
    std::vector<int> cost_;
    Matching matching_;
    enum class ParentState : std::uint8_t { unknown, kept, notKept };
    ParentState parentState_ = ParentState::unknown;
    // A small share of the memory: under a tight limit the positions matter more.
    MatchingCache solvedCache_{distances_.canCount() == static_cast<int>(pieces_) ? pieces_ : 0,
                               limits_.maxMemoryBytes / 16};
    std::vector<int> rowCost_;
    std::vector<const std::uint16_t*> rows_;
    // The bound depends on the pieces alone, and the same pieces come back with the player
    // elsewhere: the last bound of each slot is kept, for boards with few pieces.
    static constexpr std::size_t kMemoSlots = 1 << 12, kMemoMaxPieces = 32;
    struct BoundMemo {
        std::uint64_t hash = 0;
        std::uint32_t bound = 0;
    };
    std::vector<BoundMemo> memo_;
    std::vector<std::uint16_t> memoTrash_;  // the pieces of each slot
    std::chrono::steady_clock::time_point started_;
    // The most held so far, and since the last takeHeldPeak.
    void notePeak(std::uint64_t extraBytes) {
        const std::uint64_t most = std::max(held(extraBytes), table_.takeGrowthPeak() + solvedCache_.bytes() + extraBytes);
        peak_ = std::max(peak_, most);
        turnPeak_ = std::max(turnPeak_, most);
    }
    std::uint64_t peak_ = 0, turnPeak_ = 0;
    std::uint64_t progressBound_ = 0;  // what SolveProgress::bound says; each search keeps it
    double lastProgress_ = 0;
};

}  // namespace search
