#include "solver/Solver.h"

#include "solver/Deadlock.h"
#include "solver/Matching.h"
#include "solver/OpenList.h"
#include "solver/PlayerWalk.h"
#include "solver/PositionTable.h"
#include "solver/PushDistances.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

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
    SearchBase(const Puzzle& p, SolveLimits limits, std::size_t payloadBytes)
        : p_(p), limits_(limits), distances_(p), deadlock_(p, distances_), walk_(p), codec_(p),
          table_(codec_.words(), payloadBytes, limits.maxMemoryBytes), pieces_(p.trash.size()),
          occupied_(static_cast<std::size_t>(p.size()), 0), trash_(pieces_), next_(pieces_),
          key_(codec_.words()), started_(std::chrono::steady_clock::now()) {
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
    std::uint32_t matchedBound(const std::uint16_t* trash);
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
    std::string pathTo(std::uint32_t goal, std::uint32_t (*parentOf)(const unsigned char*));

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
    std::uint64_t peak_ = 0;
};

std::uint32_t SearchBase::bound(const std::uint16_t* trash) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    BoundMemo* memo = nullptr;
    if (!memo_.empty()) {
        for (std::size_t k = 0; k < pieces_; ++k) h = (h ^ trash[k]) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
        memo = &memo_[h & (memo_.size() - 1)];
        const std::uint16_t* kept = memoTrash_.data() + (h & (memo_.size() - 1)) * pieces_;
        if (memo->hash == h && std::equal(trash, trash + pieces_, kept)) return memo->bound;
    }
    const std::uint32_t b = matchedBound(trash);
    if (memo) {
        memo->hash = h;
        memo->bound = b;
        std::copy(trash, trash + pieces_, memoTrash_.data() + (h & (memo_.size() - 1)) * pieces_);
    }
    return b;
}

std::uint32_t SearchBase::matchedBound(const std::uint16_t* trash) {
    const int pieces = static_cast<int>(pieces_), cans = distances_.canCount();
    cost_.resize(static_cast<std::size_t>(pieces * cans));
    // Most often each piece's nearest can is a different one, and that sum is the matching.
    std::uint64_t nearestCans = 0;
    bool distinct = pieces <= 64;
    std::uint32_t sum = 0;
    for (int i = 0; i < pieces; ++i) {
        int best = Matching::kForbidden, bestCan = -1;
        const std::uint16_t* toCans = distances_.fromSquare(trash[i]);
        for (int k = 0; k < cans; ++k) {
            const std::uint16_t d = toCans[k];
            const int c = d == PushDistances::kUnreachable ? Matching::kForbidden : d;
            cost_[static_cast<std::size_t>(i * cans + k)] = c;
            if (c < best) best = c, bestCan = k;
        }
        if (bestCan < 0) return kHopeless;
        sum += static_cast<std::uint32_t>(best);
        if (distinct && bestCan < 64 && !(nearestCans >> bestCan & 1)) nearestCans |= std::uint64_t{1} << bestCan;
        else distinct = false;
    }
    if (distinct) return sum;
    const int m = matching_.solve(cost_, pieces, cans);
    return m == Matching::kNoMatching ? kHopeless : static_cast<std::uint32_t>(m);
}

bool SearchBase::complete(const std::uint16_t* trash) const {
    for (std::size_t i = 0; i < pieces_; ++i) {
        if (!p_.can[trash[i]]) return false;
    }
    return true;
}

void SearchBase::candidatePushes() {
    pushes_.clear();
    stands_.clear();
    for (std::size_t i = 0; i < pieces_; ++i) {
        const int from = trash_[i];
        for (int dir = 0; dir < 4; ++dir) {
            const int d = directionOffset(p_, dir);
            const auto stand = static_cast<std::size_t>(from - d), to = static_cast<std::size_t>(from + d);
            if (p_.wall[stand] || occupied_[stand] || p_.wall[to] || occupied_[to] || distances_.dead(from + d)) continue;
            pushes_.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(dir)});
            stands_.push_back(static_cast<std::uint16_t>(stand));
        }
    }
}

bool SearchBase::deadAfter(const Push& push) {
    const int d = directionOffset(p_, push.dir), from = trash_[push.piece], to = from + d;
    // Most pushes end with nothing solid beside the piece but the square left behind, which the
    // player takes: then only an axis with both ends dead could hold it, and the freeze test is
    // spared the call.
    const int side = push.dir < 2 ? 1 : p_.width;
    auto solid = [&](int sq) { return p_.wall[static_cast<std::size_t>(sq)] | occupied_[static_cast<std::size_t>(sq)]; };
    if (!solid(to + d) && !solid(to + side) && !solid(to - side) &&
        !(distances_.dead(to + side) && distances_.dead(to - side)) && !(distances_.dead(to + d) && distances_.dead(from)))
        return false;
    occupied_[static_cast<std::size_t>(from)] = 0;
    occupied_[static_cast<std::size_t>(to)] = 1;
    const bool dead = deadlock_.deadlocked(occupied_, to);
    occupied_[static_cast<std::size_t>(to)] = 0;
    occupied_[static_cast<std::size_t>(from)] = 1;
    return dead;
}

void SearchBase::pushed(const Push& push) {
    // The moved piece keeps the list ascending by sliding to its place.
    std::copy(trash_.begin(), trash_.end(), next_.begin());
    std::size_t k = push.piece;
    next_[k] = static_cast<std::uint16_t>(trash_[k] + directionOffset(p_, push.dir));
    while (k > 0 && next_[k - 1] > next_[k]) std::swap(next_[k - 1], next_[k]), --k;
    while (k + 1 < pieces_ && next_[k + 1] < next_[k]) std::swap(next_[k + 1], next_[k]), ++k;
}

bool SearchBase::overLimits(SolveResult& result, std::uint64_t extraBytes) {
    const std::uint64_t bytes = table_.bytes() + extraBytes;
    peak_ = std::max(peak_, bytes);
    SolveLimit hit = SolveLimit::none;
    if (table_.count() >= limits_.maxNodes) hit = SolveLimit::nodes;
    else if (bytes > limits_.maxMemoryBytes) hit = SolveLimit::memory;
    else if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count() > limits_.maxSeconds)
        hit = SolveLimit::seconds;
    if (hit == SolveLimit::none) return false;
    stopAt(result, hit);
    return true;
}

void SearchBase::finish(SolveResult& result, std::uint64_t extraBytes) {
    peak_ = std::max(peak_, table_.bytes() + extraBytes);
    result.stored = table_.count();
    result.bytesPerPosition = table_.recordBytes();
    result.peakBytes = peak_;
}

// Replays the chain of pushes from the start, walking each time by a shortest way to the push.
std::string SearchBase::pathTo(std::uint32_t goal, std::uint32_t (*parentOf)(const unsigned char*)) {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t id = goal; id != 0; id = parentOf(table_.payload(id))) chain.push_back(id);
    std::reverse(chain.begin(), chain.end());
    std::string out;
    std::fill(occupied_.begin(), occupied_.end(), 0);
    int player = codec_.decode(table_.key(0), trash_.data());
    for (std::uint32_t id : chain) {
        const int from = codec_.decode(table_.key(id), next_.data());
        int to = -1;
        for (std::size_t k = 0; k < pieces_; ++k) {
            if (!std::binary_search(trash_.begin(), trash_.end(), next_[k])) to = next_[k];
        }
        int dir = 0;
        while (from + directionOffset(p_, dir) != to) ++dir;
        const int stand = from - directionOffset(p_, dir);
        walk_.walk(player, trash_.data(), pieces_, {static_cast<std::uint16_t>(stand)});
        // Walk back from the stand along falling steps, then spell the way forwards.
        std::string steps;
        for (int sq = stand; walk_.steps(sq) > 0;) {
            for (int k = 0; k < 4; ++k) {
                const int back = sq - directionOffset(p_, k);
                if (walk_.reached(back) && walk_.steps(back) == walk_.steps(sq) - 1) {
                    steps += kDirectionLetters[k];
                    sq = back;
                    break;
                }
            }
        }
        out.append(steps.rbegin(), steps.rend());
        out += static_cast<char>(kDirectionLetters[dir] - 'a' + 'A');
        trash_ = next_;
        player = from;
    }
    return out;
}

// Move-optimal A*. Open positions wait in buckets of equal estimate, taken last in first out, so
// among equal estimates the deepest goes first and reaches a solution sooner.
class OptimalSearch : SearchBase {
public:
    OptimalSearch(const Puzzle& p, SolveLimits limits) : SearchBase(p, limits, kPayload) {}
    SolveResult run();

private:
    // Payload: cost (moves · kPushScale + pushes), parent id, bound in pushes.
    static constexpr std::size_t kPayload = 16;
    static std::uint64_t costOf(const unsigned char* n) { return loadField<std::uint64_t>(n); }
    static std::uint32_t parentOf(const unsigned char* n) { return loadField<std::uint32_t>(n + 8); }
    static std::uint32_t boundOf(const unsigned char* n) { return loadField<std::uint32_t>(n + 12); }
    // Most positions found are never expanded, so a new one first gets a cheap bound, marked by
    // kLazy: its parent's pushes less one (a push lowers them by one at most), and the direction
    // of the push that made it. The freeze test and the matching wait until the position comes
    // first in the open list; it goes back in when its bound moves it later. Either bound keeps
    // the search move-optimal, and bounds are capped at kValueMask, which keeps them bounds.
    static constexpr std::uint32_t kLazy = 0x80000000, kValueMask = 0x1FFFFFFF;
    static bool lazy(std::uint32_t b) { return b != kHopeless && (b & kLazy) != 0; }
    static std::uint32_t lazyBound(std::uint32_t pushes, int dir) {
        return kLazy | static_cast<std::uint32_t>(dir) << 29 | std::min(pushes, kValueMask);
    }
    static std::uint64_t estimate(std::uint32_t b) { return std::uint64_t{b & kValueMask} * (kPushScale + 1); }
    static std::uint32_t capped(std::uint32_t b) { return b == kHopeless ? kHopeless : std::min(b, kValueMask); }

    std::uint64_t openBytes() const { return open_.bytes(); }
    void add(std::uint64_t f, std::uint32_t id) { open_.add(f, id); }

    OpenList open_;
    std::vector<std::uint64_t> childKeys_, childHash_, childCost_;
    std::vector<std::uint8_t> childDir_;
    std::vector<int> standSteps_;  // the player's steps to each of stands_
};

SolveResult OptimalSearch::run() {
    SolveResult result;
    if (p_.trashStuckOffCan || distances_.canCount() < static_cast<int>(pieces_)) return result;
    std::copy(p_.trash.begin(), p_.trash.end(), trash_.begin());
    const std::uint32_t startBound = capped(bound(trash_.data()));
    if (startBound == kHopeless) return result;
    codec_.encode(trash_.data(), p_.player, key_.data());
    bool added = false;
    if (table_.find(key_.data(), added) == PositionTable::kFull) {
        stopAt(result, SolveLimit::memory);
        return result;
    }
    unsigned char* start = table_.payload(0);
    storeField<std::uint64_t>(start, 0);
    storeField<std::uint32_t>(start + 8, 0);
    storeField<std::uint32_t>(start + 12, startBound);
    add(estimate(startBound), 0);

    std::uint64_t taken = 0;
    while (!open_.empty()) {
        const std::uint64_t f = open_.lowest();
        const std::uint32_t id = open_.pop();
        // Counted by positions taken, as working out a bound can take as long as an expansion.
        if (++taken % kCheckEvery == 1 && overLimits(result, openBytes())) break;
        unsigned char* node = table_.payload(id);
        const std::uint64_t cost = costOf(node);
        if (cost + estimate(boundOf(node)) != f) continue;  // reached more cheaply since
        const int player = codec_.decode(table_.key(id), trash_.data());
        if (complete(trash_.data())) {
            result.status = SolveStatus::solved;
            result.moves = static_cast<int>(cost / kPushScale);
            result.pushes = static_cast<int>(cost % kPushScale);
            result.solution = pathTo(id, parentOf);
            finish(result, openBytes());
            return result;
        }
        if (lazy(boundOf(node))) {
            // The piece the last push moved lies beyond the player.
            const int pushedTo = player + directionOffset(p_, static_cast<int>(boundOf(node) >> 29 & 3));
            mark(trash_.data(), 1);
            const bool dead = deadlock_.deadlocked(occupied_, pushedTo);
            mark(trash_.data(), 0);
            const std::uint32_t full = dead ? kHopeless : capped(bound(trash_.data()));
            storeField<std::uint32_t>(node + 12, full);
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
            if (child == PositionTable::kFull) {
                stopAt(result, table_.count() >= limits_.maxNodes ? SolveLimit::nodes : SolveLimit::memory);
                break;
            }
            ++result.generated;
            unsigned char* n = table_.payload(child);
            if (added) {
                storeField<std::uint32_t>(n + 12, lazyBound(pushesLeft - 1, childDir_[c]));
            } else if (boundOf(n) == kHopeless || costOf(n) <= nextCost) {
                continue;
            }
            storeField<std::uint64_t>(n, nextCost);
            storeField<std::uint32_t>(n + 8, id);
            if (boundOf(n) != kHopeless) add(nextCost + estimate(boundOf(n)), child);
        }
        if (stopsAfterExpansion(result)) break;
    }
    finish(result, openBytes());
    return result;
}

// Greedy best-first over positions that keep the player's area, not its square: the position
// that seems nearest a solution goes first. Positions are stored with the player's exact square
// (for the replay) and marked done by area, so an area is expanded once.
class AnySearch : SearchBase {
public:
    AnySearch(const Puzzle& p, SolveLimits limits)
        : SearchBase(p, limits, kPayload), done_(codec_.words(), 0, limits.maxMemoryBytes) {}
    SolveResult run();

private:
    // Payload: parent id, pushes made, bound in pushes.
    static constexpr std::size_t kPayload = 12;
    static std::uint32_t parentOf(const unsigned char* n) { return loadField<std::uint32_t>(n); }
    static std::uint32_t pushesOf(const unsigned char* n) { return loadField<std::uint32_t>(n + 4); }

    std::uint64_t otherBytes() const { return done_.bytes() + openBytes_ + open_.size() * 64; }
    void add(std::uint64_t priority, std::uint32_t id) {
        auto& bucket = open_[priority];
        if (bucket.size() == bucket.capacity()) openBytes_ += std::max<std::size_t>(bucket.capacity(), 4) * 4;
        bucket.push_back(id);
    }

    PositionTable done_;
    std::map<std::uint64_t, std::vector<std::uint32_t>> open_;
    std::uint64_t openBytes_ = 0;
};

SolveResult AnySearch::run() {
    SolveResult result;
    result.optimal = false;
    if (p_.trashStuckOffCan || distances_.canCount() < static_cast<int>(pieces_)) return result;
    std::copy(p_.trash.begin(), p_.trash.end(), trash_.begin());
    const std::uint32_t startBound = bound(trash_.data());
    if (startBound == kHopeless) return result;
    codec_.encode(trash_.data(), p_.player, key_.data());
    bool added = false;
    if (table_.find(key_.data(), added) == PositionTable::kFull) {
        stopAt(result, SolveLimit::memory);
        return result;
    }
    storeField<std::uint32_t>(table_.payload(0), 0);
    storeField<std::uint32_t>(table_.payload(0) + 4, 0);
    storeField<std::uint32_t>(table_.payload(0) + 8, startBound);
    add(startBound, 0);
    // The walk to the stands must see the whole area to name it, so nothing is wanted.
    const std::vector<std::uint16_t> everything;

    while (!open_.empty()) {
        auto bucket = open_.begin();
        const std::uint32_t id = bucket->second.back();
        bucket->second.pop_back();
        if (bucket->second.empty()) {
            openBytes_ -= bucket->second.capacity() * 4;
            open_.erase(bucket);
        }
        const int player = codec_.decode(table_.key(id), trash_.data());
        if (complete(trash_.data())) {
            result.status = SolveStatus::solved;
            result.solution = pathTo(id, parentOf);
            result.moves = static_cast<int>(result.solution.size());
            result.pushes = static_cast<int>(std::count_if(result.solution.begin(), result.solution.end(),
                                                           [](char ch) { return ch >= 'A' && ch <= 'Z'; }));
            finish(result, otherBytes());
            return result;
        }
        mark(trash_.data(), 1);
        walk_.walk(player, trash_.data(), pieces_, everything);
        codec_.encode(trash_.data(), walk_.lowest(), key_.data());
        const std::uint32_t area = done_.find(key_.data(), added);
        if (area == PositionTable::kFull) {
            mark(trash_.data(), 0);
            stopAt(result, SolveLimit::memory);
            break;
        }
        if (!added) {
            mark(trash_.data(), 0);
            continue;
        }
        ++result.expanded;
        if (overLimits(result, otherBytes())) {
            mark(trash_.data(), 0);
            break;
        }
        candidatePushes();
        const std::uint32_t pushes = pushesOf(table_.payload(id)) + 1;
        for (std::size_t c = 0; c < pushes_.size(); ++c) {
            const Push push = pushes_[c];
            if (!walk_.reached(stands_[c]) || deadAfter(push)) continue;
            pushed(push);
            codec_.encode(next_.data(), trash_[push.piece], key_.data());
            const std::uint32_t child = table_.find(key_.data(), added);
            if (child == PositionTable::kFull) {
                stopAt(result, table_.count() >= limits_.maxNodes ? SolveLimit::nodes : SolveLimit::memory);
                break;
            }
            ++result.generated;
            if (!added) continue;
            const std::uint32_t b = bound(next_.data());
            unsigned char* n = table_.payload(child);
            storeField<std::uint32_t>(n, id);
            storeField<std::uint32_t>(n + 4, pushes);
            storeField<std::uint32_t>(n + 8, b);
            // Nearest first; among equals the one with fewer pushes behind it.
            if (b != kHopeless) add((std::uint64_t{b} << 32) | pushes, child);
        }
        mark(trash_.data(), 0);
        if (stopsAfterExpansion(result)) break;
    }
    finish(result, otherBytes());
    return result;
}

}  // namespace

SolveResult solve(const Puzzle& puzzle, SolveLimits limits) {
    OptimalSearch search(puzzle, limits);
    return search.run();
}

SolveResult solveAny(const Puzzle& puzzle, SolveLimits limits) {
    AnySearch search(puzzle, limits);
    return search.run();
}
