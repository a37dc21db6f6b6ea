/*
 * Searches for pushes that bring every piece onto a can, by A* with moves weighed before pushes. A
 * position is the sorted piece squares plus the player's exact square, and its id in the store is
 * also its index in the node list. Each round takes the cheapest open position, floods the
 * player's steps, tries the pushes and queues those that are neither dead nor hopeless, with a
 * matching of pieces to cans as the estimate. Once a finished position leaves the queue, the
 * parent links are followed back to spell out the solution.
 */
#include "tools/solver/Solver.h"

#include "tools/solver/Deadlock.h"
#include "tools/solver/Matching.h"
#include "tools/solver/PushDistances.h"

#include <algorithm>
#include <queue>
#include <vector>

namespace {

// Costs compare moves first, then pushes: cost = moves · kPushScale + pushes.
constexpr std::uint64_t kPushScale = 1 << 16;

// The positions seen so far: trash squares (ascending) and the player's square, in flat arrays.
class PositionStore {
public:
    // The slot count must stay a power of two, since lookups mask the hash with the size minus
    // one.
    explicit PositionStore(int pieces) : pieces_(static_cast<std::size_t>(pieces)) { slots_.assign(1 << 16, 0); }

    std::size_t count() const { return player_.size(); }
    // The pointer goes stale once find() adds a position, because the array may move.
    const std::uint16_t* trash(std::size_t id) const { return trash_.data() + id * pieces_; }
    int player(std::size_t id) const { return player_[id]; }

    // The id of the position, adding it when new; `added` tells which.
    std::size_t find(const std::uint16_t* trash, int player, bool& added) {
        // Staying at most half full leaves a free slot for every probe to stop at. The first
        // 65,536 slots double when a lookup comes with 32,768 positions stored. This has to
        // precede the masking, which depends on the size.
        if (2 * (count() + 1) > slots_.size()) grow();
        const std::uint64_t h = hash(trash, player);
        std::size_t i = h & (slots_.size() - 1);
        while (slots_[i] != 0) {
            const std::size_t id = slots_[i] - 1;
            if (player_[id] == player && std::equal(trash, trash + pieces_, this->trash(id))) {
                added = false;
                return id;
            }
            i = (i + 1) & (slots_.size() - 1);
        }
        const std::size_t id = count();
        trash_.insert(trash_.end(), trash, trash + pieces_);
        player_.push_back(static_cast<std::uint16_t>(player));
        slots_[i] = static_cast<std::uint32_t>(id + 1);
        added = true;
        return id;
    }

private:
    std::uint64_t hash(const std::uint16_t* trash, int player) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(player);
        for (std::size_t k = 0; k < pieces_; ++k) {
            h = (h ^ trash[k]) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        return h ^ (h >> 32);
    }
    void grow() {
        std::vector<std::uint32_t> old(slots_.size() * 2, 0);
        slots_.swap(old);
        // Slots hold ids alone, so the hashes are worked out again. The stored positions all
        // differ, so the first free slot will do without comparing.
        for (std::size_t id = 0; id < count(); ++id) {
            std::size_t i = hash(trash(id), player_[id]) & (slots_.size() - 1);
            while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = static_cast<std::uint32_t>(id + 1);
        }
    }

    std::size_t pieces_;
    std::vector<std::uint16_t> trash_;
    std::vector<std::uint16_t> player_;
    std::vector<std::uint32_t> slots_;  // id + 1, 0 free
};

class Search {
public:
    Search(const Puzzle& p, SolveLimits limits)
        : p_(p), limits_(limits), distances_(p), deadlock_(p, distances_), store_(static_cast<int>(p.trash.size())),
          occupied_(static_cast<std::size_t>(p.size()), 0), walk_(static_cast<std::size_t>(p.size()), 0) {}

    SolveResult run();

private:
    struct Node {
        std::uint64_t cost = 0;  // moves · kPushScale + pushes
        // The position the last push was made from; the start has id 0, where pathTo() stops.
        std::uint32_t parent = 0;
        std::uint32_t bound = 0;  // lower bound on the pushes still needed, or kHopeless
    };
    static constexpr std::uint32_t kHopeless = 0xFFFFFFFF;  // no can for every piece
    struct Open {
        std::uint64_t f;
        // The node's cost when this entry was queued. The queue cannot lower an entry, so a
        // cheaper way adds another and the old one is known by its differing cost.
        std::uint64_t g;
        std::uint32_t id;
        // Lowest estimate first; among equals the deepest, which reaches a solution sooner.
        bool operator<(const Open& o) const { return f != o.f ? f > o.f : g < o.g; }
    };

    int bound(const std::uint16_t* trash);
    bool complete(const std::uint16_t* trash) const;
    void walkFrom(int start);
    std::string pathTo(std::uint32_t goal);

    const Puzzle& p_;
    SolveLimits limits_;
    // Must stay declared before deadlock_, which is built from it: members are initialised in the
    // order of declaration.
    PushDistances distances_;
    DeadlockCheck deadlock_;
    PositionStore store_;
    std::vector<Node> nodes_;
    std::vector<std::uint8_t> occupied_;
    std::vector<int> walk_;  // steps from the player, -1 where it cannot go
    std::vector<int> queue_, cost_;
    Matching matching_;
};

// Every piece must end on a can of its own and each push moves one piece one square, so the
// cheapest assignment of pieces to cans in pushes bounds the pushes, and thus the moves, left.
int Search::bound(const std::uint16_t* trash) {
    const int pieces = static_cast<int>(p_.trash.size()), cans = distances_.canCount();
    cost_.resize(static_cast<std::size_t>(pieces * cans));
    for (int i = 0; i < pieces; ++i) {
        for (int k = 0; k < cans; ++k) {
            const std::uint16_t d = distances_.distance(k, trash[i]);
            cost_[static_cast<std::size_t>(i * cans + k)] = d == PushDistances::kUnreachable ? Matching::kForbidden : d;
        }
    }
    return matching_.solve(cost_, pieces, cans);
}

bool Search::complete(const std::uint16_t* trash) const {
    for (std::size_t i = 0; i < p_.trash.size(); ++i) {
        if (!p_.can[trash[i]]) return false;
    }
    return true;
}

// Floods breadth first round the pieces marked in occupied_, which the caller must set beforehand.
// Walls must close the board, as squares are not range-checked.
void Search::walkFrom(int start) {
    std::fill(walk_.begin(), walk_.end(), -1);
    queue_.assign(1, start);
    walk_[static_cast<std::size_t>(start)] = 0;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int sq = queue_[head];
        for (int dir = 0; dir < 4; ++dir) {
            const int next = sq + directionOffset(p_, dir);
            const auto n = static_cast<std::size_t>(next);
            if (p_.wall[n] || occupied_[n] || walk_[n] >= 0) continue;
            walk_[n] = walk_[static_cast<std::size_t>(sq)] + 1;
            queue_.push_back(next);
        }
    }
}

SolveResult Search::run() {
    SolveResult result;
    const auto pieces = p_.trash.size();
    if (p_.trashStuckOffCan || distances_.canCount() < static_cast<int>(pieces)) return result;
    // Taken in the order the puzzle gives, which must be ascending for a later return to the same
    // position to be recognised.
    std::vector<std::uint16_t> start(p_.trash.begin(), p_.trash.end());
    const int startBound = bound(start.data());
    if (startBound == Matching::kNoMatching) return result;
    bool added = false;
    store_.find(start.data(), p_.player, added);
    nodes_.push_back({0, 0, static_cast<std::uint32_t>(startBound)});
    std::priority_queue<Open> open;
    // A push costs at least one move and one push, so each push in the bound weighs kPushScale +
    // 1: a bound of 3 gives 3 · 65,537 = 196,611.
    open.push({static_cast<std::uint64_t>(startBound) * (kPushScale + 1), 0, 0});
    std::vector<std::uint16_t> next(pieces);

    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        const Node node = nodes_[top.id];
        if (node.cost != top.g) continue;  // reached more cheaply since
        // A copy, because find() below may move the array behind trash().
        std::vector<std::uint16_t> trash(store_.trash(top.id), store_.trash(top.id) + pieces);
        // Tested on leaving the queue rather than when generated, since until then a cheaper way
        // here may still turn up.
        if (complete(trash.data())) {
            result.status = SolveStatus::solved;
            // Splits the cost again, which holds while pushes stay below 65,536: 327,682 is 5
            // moves and 2 pushes.
            result.moves = static_cast<int>(node.cost / kPushScale);
            result.pushes = static_cast<int>(node.cost % kPushScale);
            result.solution = pathTo(top.id);
            return result;
        }
        ++result.expanded;
        for (std::uint16_t sq : trash) occupied_[sq] = 1;
        walkFrom(store_.player(top.id));
        for (std::size_t i = 0; i < pieces; ++i) {
            const int from = trash[i];
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p_, dir);
                const int stand = from - d, to = from + d;
                // Walls, pieces and squares cut off from the player all read -1, so one sign test
                // covers them.
                const int steps = walk_[static_cast<std::size_t>(stand)];
                const auto t = static_cast<std::size_t>(to);
                if (steps < 0 || p_.wall[t] || occupied_[t] || distances_.dead(to)) continue;
                // Shows the deadlock check the board after the push, then undoes it, as the other
                // pushes from this position share occupied_.
                occupied_[static_cast<std::size_t>(from)] = 0;
                occupied_[t] = 1;
                const bool dead = deadlock_.deadlocked(occupied_, to);
                occupied_[t] = 0;
                occupied_[static_cast<std::size_t>(from)] = 1;
                if (dead) continue;
                // The moved piece keeps the list ascending by sliding to its place.
                next = trash;
                next[i] = static_cast<std::uint16_t>(to);
                // At most one of the two loops moves the piece: a push that adds 12 to the first
                // of 10, 20, 21 gives 20, 21, 22.
                std::size_t k = i;
                while (k > 0 && next[k - 1] > next[k]) std::swap(next[k - 1], next[k]), --k;
                while (k + 1 < pieces && next[k + 1] < next[k]) std::swap(next[k + 1], next[k]), ++k;
                // The push is itself a move, so 4 steps and a push add 5 · 65,536 + 1 = 327,681.
                const std::uint64_t cost = node.cost + static_cast<std::uint64_t>(steps + 1) * kPushScale + 1;
                // The player ends on the square the piece has just left; pathTo() relies on this.
                const std::size_t id = store_.find(next.data(), from, added);
                ++result.generated;
                if (added) {
                    const int b = bound(next.data());
                    // Hopeless positions get a node too, so that ids keep matching the store and a
                    // later arrival is turned away without another matching.
                    nodes_.push_back({cost, top.id, b == Matching::kNoMatching ? kHopeless : static_cast<std::uint32_t>(b)});
                    if (b == Matching::kNoMatching) continue;
                } else if (nodes_[id].bound == kHopeless || nodes_[id].cost <= cost) {
                    continue;
                } else {
                    // The bound depends on the pieces alone, so it stands when a cheaper way is
                    // found; only cost and parent change.
                    nodes_[id].cost = cost;
                    nodes_[id].parent = top.id;
                }
                const std::uint64_t h = std::uint64_t{nodes_[id].bound} * (kPushScale + 1);
                open.push({cost + h, cost, static_cast<std::uint32_t>(id)});
            }
        }
        for (std::uint16_t sq : trash) occupied_[sq] = 0;
        // Counts stored positions, not expanded ones, and only after a whole expansion, so the
        // store can pass the limit by the pushes of one position.
        if (store_.count() >= limits_.maxNodes) {
            result.status = SolveStatus::limitReached;
            return result;
        }
    }
    return result;
}

// Replays the chain of pushes from the start, walking each time by a shortest way to the push.
std::string Search::pathTo(std::uint32_t goal) {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t id = goal; id != 0; id = nodes_[id].parent) chain.push_back(id);
    std::reverse(chain.begin(), chain.end());
    std::string out;
    const auto pieces = p_.trash.size();
    std::uint32_t prev = 0;
    for (std::uint32_t id : chain) {
        const std::uint16_t* before = store_.trash(prev);
        const std::uint16_t* after = store_.trash(id);
        // This is both where the player ends and where the pushed piece stood.
        const int from = store_.player(id);
        int to = -1;
        for (std::size_t k = 0; k < pieces; ++k) {
            // One piece moves per push, so the only square new in `after` is where it went.
            if (std::find(before, before + pieces, after[k]) == before + pieces) to = after[k];
        }
        // `from` and `to` are one push apart, so some direction fits and the loop ends.
        int dir = 0;
        while (from + directionOffset(p_, dir) != to) ++dir;
        const int stand = from - directionOffset(p_, dir);
        std::fill(occupied_.begin(), occupied_.end(), 0);
        for (std::size_t k = 0; k < pieces; ++k) occupied_[before[k]] = 1;
        // Walk back from the stand along falling distances, then spell the way forwards.
        walkFrom(store_.player(prev));
        std::string steps;
        for (int sq = stand; walk_[static_cast<std::size_t>(sq)] > 0;) {
            for (int k = 0; k < 4; ++k) {
                const int back = sq - directionOffset(p_, k);
                // The value looked for is at least 0 inside this loop, so a blocked or unreached
                // square at -1 never matches.
                if (walk_[static_cast<std::size_t>(back)] == walk_[static_cast<std::size_t>(sq)] - 1) {
                    steps += kDirectionLetters[k];
                    sq = back;
                    break;
                }
            }
        }
        out.append(steps.rbegin(), steps.rend());
        // The push is written as the capital of its direction letter, the walking steps in lower
        // case.
        out += static_cast<char>(kDirectionLetters[dir] - 'a' + 'A');
        prev = id;
    }
    std::fill(occupied_.begin(), occupied_.end(), 0);
    return out;
}

}  // namespace

// The search keeps a reference to the puzzle, so it lives no longer than this call.
SolveResult solve(const Puzzle& puzzle, SolveLimits limits) {
    Search search(puzzle, limits);
    return search.run();
}
