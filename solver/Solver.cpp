#include "solver/Solver.h"

#include "solver/CoreBudget.h"
#include "solver/CostChain.h"
#include "solver/GreedySearch.h"
#include "solver/SideDistances.h"
#include "solver/OpenList.h"
#include "solver/Portfolio.h"
#include "solver/SearchBase.h"
#include "solver/SearchTally.h"

#include <algorithm>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <optional>
#include <vector>

namespace {

using search::kCheckEvery;
using search::kHopeless;
using search::kPushScale;
using search::SearchBase;

// Move-optimal A*. Open positions wait in buckets of equal estimate, taken last in first out, so
// among equal estimates the deepest goes first and reaches a solution sooner.
class OptimalSearch : SearchBase {
public:
    // Keys by rank: most big rooms then take one word a position instead of two.
    OptimalSearch(const Puzzle& p, SolveLimits limits) : SearchBase(p, limits, kPayload, true), sides_(p) {}
    SolveResult run();

private:
    // Payload, one word: moves (24 bits), pushes (24 bits), bound (16 bits, see below). No
    // parent: the way back is found by costs (CostChain). A cost past its bits ends the search
    // at the memory limit, which no search within an ordinary budget comes near.
    static constexpr std::size_t kPayload = 8;
    static constexpr std::uint64_t kCostMask = (std::uint64_t{1} << 24) - 1;
    static std::uint64_t costOf(const unsigned char* n) {
        const auto w = loadField<std::uint64_t>(n);
        return (w >> 40) * kPushScale + (w >> 16 & kCostMask);
    }
    static bool costFits(std::uint64_t cost) { return cost / kPushScale <= kCostMask && cost % kPushScale <= kCostMask; }
    static void setCost(unsigned char* n, std::uint64_t cost) {
        const auto w = loadField<std::uint64_t>(n);
        storeField<std::uint64_t>(n, (cost / kPushScale) << 40 | (cost % kPushScale) << 16 | (w & 0xFFFF));
    }
    // Stored in 16 bits: lazy, direction, value up to kStoredMax; kHopeless as all ones. A value
    // capped stays a bound.
    static constexpr std::uint32_t kStoredMax = 0x1FFE;
    static std::uint32_t boundOf(const unsigned char* n) {
        const auto b = static_cast<std::uint32_t>(loadField<std::uint64_t>(n) & 0xFFFF);
        if (b == 0xFFFF) return kHopeless;
        return (b & 0x8000 ? kLazy : 0) | (b >> 13 & 3) << 29 | (b & 0x1FFF);
    }
    static void setBound(unsigned char* n, std::uint32_t b) {
        const std::uint64_t stored = b == kHopeless ? 0xFFFF
                                                    : (b & kLazy ? 0x8000 : 0) | (b >> 29 & 3) << 13 | (b & kValueMask);
        storeField<std::uint64_t>(n, (loadField<std::uint64_t>(n) & ~std::uint64_t{0xFFFF}) | stored);
    }
    // Most positions found are never expanded, so a new one first gets a cheap bound, marked by
    // kLazy: its parent's pushes less one (a push lowers them by one at most), and the direction
    // of the push that made it. The freeze test and the matching wait until the position comes
    // first in the open list; it goes back in when its bound moves it later. Either bound keeps
    // the search move-optimal, and bounds are capped at kStoredMax, which keeps them bounds.
    static constexpr std::uint32_t kLazy = 0x80000000, kValueMask = 0x1FFFFFFF;
    static bool lazy(std::uint32_t b) { return b != kHopeless && (b & kLazy) != 0; }
    static std::uint32_t lazyBound(std::uint32_t pushes, int dir) {
        return kLazy | static_cast<std::uint32_t>(dir) << 29 | std::min(pushes, kStoredMax);
    }
    static std::uint64_t estimate(std::uint32_t b) { return std::uint64_t{b & kValueMask} * (kPushScale + 1); }
    static std::uint32_t capped(std::uint32_t b) { return b == kHopeless ? kHopeless : std::min(b, kStoredMax); }

    // The pushes still needed, knowing the side of each piece the player is on.
    std::uint32_t sideBound(const std::uint16_t* trash, int player) {
        if (!sides_.available()) return bound(trash);
        rows_.resize(pieces_);
        sideCodes_.resize(pieces_);
        for (std::size_t i = 0; i < pieces_; ++i) {
            rows_[i] = sides_.fromSquare(trash[i], player);
            sideCodes_[i] = static_cast<std::uint16_t>(sides_.sideOf(trash[i], player));
        }
        return memoBound(sideCodes_.data(), rows_.data());
    }

    std::uint64_t openBytes() const { return open_.bytes(); }
    void add(std::uint64_t f, std::uint32_t id) { open_.add(f, id); }

    OpenList open_;
    SideDistances sides_;
    std::vector<std::uint16_t> sideCodes_;
    std::vector<std::uint64_t> childKeys_, childHash_, childCost_;
    std::vector<std::uint8_t> childDir_;
    std::vector<int> standSteps_;  // the player's steps to each of stands_
};

SolveResult OptimalSearch::run() {
    SolveResult result;
    if (p_.trashStuckOffCan || distances_.canCount() < static_cast<int>(pieces_)) return result;
    std::copy(p_.trash.begin(), p_.trash.end(), trash_.begin());
    const std::uint32_t startBound = capped(sideBound(trash_.data(), p_.player));
    if (startBound == kHopeless) return result;
    codec_.encode(trash_.data(), p_.player, key_.data());
    bool added = false;
    if (table_.find(key_.data(), added) == PositionTable::kFull) {
        stopAt(result, limits_.maxNodes == 0 ? SolveLimit::nodes : SolveLimit::memory);
        return result;
    }
    unsigned char* start = table_.payload(0);
    storeField<std::uint64_t>(start, 0);
    setBound(start, startBound);
    add(estimate(startBound), 0);

    std::uint64_t taken = 0;
    while (!open_.empty()) {
        const std::uint64_t f = open_.lowest();
        const std::uint32_t id = open_.pop();
        // Counted by positions taken, as working out a bound can take as long as an expansion.
        if (++taken % kCheckEvery == 1 && (progressBound_ = f / kPushScale, overLimits(result, openBytes()))) break;
        unsigned char* node = table_.payload(id);
        const std::uint64_t cost = costOf(node);
        if (cost + estimate(boundOf(node)) != f) continue;  // reached more cheaply since
        const int player = codec_.decode(table_.key(id), trash_.data());
        if (complete(trash_.data())) {
            result.status = SolveStatus::solved;
            result.moves = static_cast<int>(cost / kPushScale);
            result.pushes = static_cast<int>(cost % kPushScale);
            int startPlayer = 0;
            const auto chain = costChain(p_, codec_, table_, walk_, id, costOf, kPushScale, startPlayer);
            if (chain.empty()) {
                stopAt(result, SolveLimit::memory);
                break;
            }
            result.solution = spell(chain, startPlayer);
            finish(result, openBytes());
            return result;
        }
        if (lazy(boundOf(node))) {
            // The piece the last push moved lies beyond the player.
            const int pushedTo = player + directionOffset(p_, static_cast<int>(boundOf(node) >> 29 & 3));
            mark(trash_.data(), 1);
            const bool dead = deadlock_.deadlocked(occupied_, pushedTo);
            mark(trash_.data(), 0);
            const std::uint32_t full = dead ? kHopeless : capped(sideBound(trash_.data(), player));
            setBound(node, full);
            if (full == kHopeless) continue;
            if (cost + estimate(full) != f) {
                add(cost + estimate(full), id);
                continue;
            }
        }
        const std::uint32_t pushesLeft = boundOf(node);
        ++result.expanded;
        mark(trash_.data(), 1);
        candidatePushes();
        walk_.stepsTo(player, trash_.data(), pieces_, stands_, standSteps_);
        // All children first, their slots asked for, then looked up: the lookups overlap.
        const std::size_t words = codec_.words();
        std::size_t children = 0;
        for (std::size_t c = 0; c < pushes_.size(); ++c) {
            const Push push = pushes_[c];
            if (standSteps_[c] == PlayerWalk::kOutOfReach) continue;
            if (sides_.available() && sides_.deadAfterPush(trash_[push.piece] + directionOffset(p_, push.dir), push.dir)) continue;
            pushed(push);
            if (childHash_.size() <= children) {
                childKeys_.resize((children + 1) * words);
                childHash_.resize(children + 1);
                childCost_.resize(children + 1);
                childDir_.resize(children + 1);
            }
            childDir_[children] = push.dir;
            std::uint64_t* key = &childKeys_[children * words];
            codec_.encode(next_.data(), trash_[push.piece], key);
            childHash_[children] = table_.hash(key);
            table_.prefetch(childHash_[children]);
            childCost_[children] = cost + static_cast<std::uint64_t>(standSteps_[c] + 1) * kPushScale + 1;
            ++children;
        }
        mark(trash_.data(), 0);
        for (std::size_t c = 0; c < children; ++c) {
            const std::uint64_t nextCost = childCost_[c];
            const std::uint32_t child = table_.find(&childKeys_[c * words], childHash_[c], added);
            if (child == PositionTable::kFull || !costFits(nextCost)) {
                stopAt(result, table_.count() >= limits_.maxNodes ? SolveLimit::nodes : SolveLimit::memory);
                break;
            }
            ++result.generated;
            unsigned char* n = table_.payload(child);
            if (added) {
                storeField<std::uint64_t>(n, 0);
                setBound(n, lazyBound(pushesLeft - 1, childDir_[c]));
            } else if (boundOf(n) == kHopeless || costOf(n) <= nextCost) {
                continue;
            }
            setCost(n, nextCost);
            if (boundOf(n) != kHopeless) add(nextCost + estimate(boundOf(n)), child);
        }
        if (stopsAfterExpansion(result)) break;
    }
    finish(result, openBytes());
    return result;
}

}  // namespace

namespace {

// The tables of a search that ended are freed; a process that searched once and waits long
// (the game) gives that memory back to the system instead of holding it idle. Small searches,
// many in a row, are spared the trimming.
void giveBackFreed(const SolveResult& r) {
#ifdef __GLIBC__
    if (r.peakBytes >= (std::uint64_t{32} << 20)) malloc_trim(0);
#else
    (void)r;
#endif
}

// Slot arrays and open lists grow past megabytes: a fixed threshold keeps those in blocks of
// their own, which go back to the system as they are freed, where the allocator's sliding one
// would keep them in its heaps once the first was freed.
void mapLargeBlocks() {
#ifdef __GLIBC__
    static const bool once = mallopt(M_MMAP_THRESHOLD, 4 << 20) != 0;
    (void)once;
#endif
}

SolveResult solvePair(const Puzzle& puzzle, const SolveLimits& limits);

}  // namespace

SolveResult solve(const Puzzle& puzzle, SolveLimits limits) {
    mapLargeBlocks();
    SolveResult result = OptimalSearch(puzzle, limits).run();
    giveBackFreed(result);
    return result;
}

// On the cores the process's budget leaves free: several, the portfolio; one, the pair by turns.
SolveResult solveAny(const Puzzle& puzzle, SolveLimits limits) {
    mapLargeBlocks();
    SolveResult result;
    {
        const CoreBudget::Lease cores = CoreBudget::process().lease(limits.threads);
        limits.threads = cores.granted();
        result = limits.threads > 1 ? solvePortfolio(puzzle, limits) : solvePair(puzzle, limits);
    }
    giveBackFreed(result);
    return result;
}

namespace {

// Forwards and backwards by turns, each with half the positions and memory, until either ends:
// a solution from either, or either's proof that there is none. One that stops at its limit
// leaves the rest of the time to the other, and out of memory its memory too.
SolveResult solvePair(const Puzzle& puzzle, const SolveLimits& limits) {
    // Expansions per turn, forwards and backwards. Four backward ones to each forward one solved
    // 42 of a hard collection of 90 in 10 s against 37 by equal turns, none of those lost, and
    // lost none of our hard-feature levels; eight to one solved 44 there but lost one of ours
    // that only the forward search solves.
    constexpr std::uint64_t kSlices[2] = {256, 1024};
    SolveLimits half = limits;
    half.maxMemoryBytes = limits.maxMemoryBytes / 2;
    // Each half reports its own; the caller hears both summed, as often as it asked.
    SolveLimits halves[2] = {half, half};
    // Together never more positions than asked: an odd one goes to the forward search.
    halves[0].maxNodes = limits.maxNodes - limits.maxNodes / 2;
    halves[1].maxNodes = limits.maxNodes / 2;
    SolveProgress last[2];
    double told = 0;
    for (int k = 0; k < 2 && limits.progress; ++k) {
        halves[k].progressSeconds = std::min(limits.progressSeconds, 0.25);
        halves[k].progress = [&, k](const SolveProgress& p) {
            last[k] = p;
            if (p.seconds - told < limits.progressSeconds) return;
            told = p.seconds;
            limits.progress(summedProgress(last, p.seconds));
        };
    }
    std::optional<search::GreedySearch> searches[2];
    searches[0].emplace(puzzle, halves[0], false);
    searches[1].emplace(puzzle, halves[1], true);
    SolveResult results[2];
    bool running[2] = {searches[0]->begin(results[0]), searches[1]->begin(results[1])};
    if (running[1]) searches[0]->meet(&*searches[1]), searches[1]->meet(&*searches[0]);
    // The most both held at once: each half's peak in its turn beside what the other held then,
    // which never moves while it waits. Their peaks summed would count the slots' growth of
    // both, which never comes at once.
    auto heldBy = [&](int k) { return searches[k] ? searches[k]->heldNow() : 0; };
    std::uint64_t together = searches[0]->takeHeldPeak() + searches[1]->takeHeldPeak();
    auto combined = [&](int final) {
        if (searches[1 - final]) searches[1 - final]->tally(results[1 - final]);
        SolveResult r = results[final];
        addCounts(r, results[1 - final]);
        r.peakBytes = together;
        return r;
    };
    for (;;) {
        for (int k = 0; k < 2; ++k) {
            if (!running[k]) continue;
            const bool ended = results[k].status == SolveStatus::limitReached || searches[k]->step(results[k], kSlices[k]);
            const std::uint64_t most = searches[k]->takeHeldPeak() + heldBy(1 - k);
            together = std::max(together, most);
            if (limits.heldTold) limits.heldTold(heldBy(0) + heldBy(1), most);
            if (!ended) continue;
            running[k] = false;
            if (results[k].status != SolveStatus::limitReached) return combined(k);
            // A half out of memory or positions gives its memory to the other, which goes on
            // alone: the halves no longer meet. The positions it kept still count against the
            // caller's limit, so only those it did not use pass on.
            const bool full = results[k].limit == SolveLimit::memory || results[k].limit == SolveLimit::nodes;
            if (full && running[1 - k]) {
                searches[1 - k]->meet(nullptr);
                searches[k].reset();
                searches[1 - k]->widen(halves[k].maxMemoryBytes,
                                       halves[k].maxNodes - std::min(halves[k].maxNodes, results[k].stored));
            }
        }
        if (!running[0] && !running[1]) return combined(0);
    }
}

}  // namespace
