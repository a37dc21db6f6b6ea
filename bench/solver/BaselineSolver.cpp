// The search as it stood before the position table and the walk were reworked, kept whole (with
// its own push distances, matching and freeze test) so the benchmark can set old against new in
// one run on one machine. Not used by the solver itself.
#include "bench/solver/BaselineSolver.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>
#include <vector>

namespace baseline {
namespace {

// The limit counts stored positions, not expansions. Search::run compares it after a whole
// expansion, so the store can pass it by up to four new positions per piece.
struct SolveLimits {
    std::uint64_t maxNodes = 50'000'000;
};

// For each can, holds the fewest pushes that bring a lone piece to it from a square. Other pieces
// and the player's way round are ignored, so a number may be too low but not too high, which is
// what the search's lower bound needs.
class PushDistances {
public:
    static constexpr std::uint16_t kUnreachable = 0xFFFF;

    explicit PushDistances(const Puzzle& puzzle);

    int canCount() const { return static_cast<int>(cans_.size()); }
    int canSquare(int index) const { return cans_[static_cast<std::size_t>(index)]; }
    // Takes the can's index, not its square. With 100 squares, can index 2 and square 37 read
    // entry 2 · 100 + 37 = 237.
    std::uint16_t distance(int canIndex, int square) const {
        return table_[static_cast<std::size_t>(canIndex) * size_ + static_cast<std::size_t>(square)];
    }
    // A square is dead when no can is reachable from it by pushes; wall squares count as dead too.
    bool dead(int square) const { return dead_[static_cast<std::size_t>(square)] != 0; }

private:
    std::size_t size_;
    std::vector<int> cans_;
    std::vector<std::uint16_t> table_;  // canCount × size
    std::vector<std::uint8_t> dead_;
};
PushDistances::PushDistances(const Puzzle& p) : size_(static_cast<std::size_t>(p.size())) {
    for (int sq = 0; sq < p.size(); ++sq) {
        if (p.can[static_cast<std::size_t>(sq)] && !p.wall[static_cast<std::size_t>(sq)]) cans_.push_back(sq);
    }
    table_.assign(cans_.size() * size_, kUnreachable);
    // Every square starts dead and is cleared once some can reaches it, so a puzzle without cans
    // leaves them all dead.
    dead_.assign(size_, 1);
    std::vector<int> queue;
    // The range test matters because `from - d` lies two squares beyond `to` and can fall outside
    // the arrays.
    auto open = [&](int sq) { return sq >= 0 && sq < p.size() && !p.wall[static_cast<std::size_t>(sq)]; };
    for (std::size_t k = 0; k < cans_.size(); ++k) {
        // The row pointer stays valid because table_ got its full size before the loop.
        std::uint16_t* dist = &table_[k * size_];
        queue.assign(1, cans_[k]);
        dist[cans_[k]] = 0;
        // Backwards: trash at `from` reaches `to` = from + d when from - d holds the player.
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int to = queue[head];
            for (int dir = 0; dir < 4; ++dir) {
                const int d = directionOffset(p, dir);
                const int from = to - d;
                // The square behind the piece must be open as well, for the player to stand on.
                // With a wall at 10, open squares 11 to 13 and a can at 13, pushing by +1 gives 12
                // the distance 1, but 11 gets none because the player would need square 10. The
                // first visit is the shortest, so a square already numbered is left alone.
                if (!open(from) || !open(from - d) || dist[from] != kUnreachable) continue;
                dist[from] = static_cast<std::uint16_t>(dist[to] + 1);
                queue.push_back(from);
            }
        }
        for (std::size_t sq = 0; sq < size_; ++sq) {
            if (dist[sq] != kUnreachable) dead_[sq] = 0;
        }
    }
}
// Gives each row a column of its own at the least total cost. The working vectors are members so
// that repeated calls can reuse their storage; solve refills them and carries no result over.
class Matching {
public:
    // Stands in for an impossible pairing. It must exceed the sum of real costs in an assignment,
    // so that the method takes it only when no assignment avoids it. It also stays well below
    // `inf`, which marks columns not yet reached.
    static constexpr int kForbidden = 1 << 20;
    static constexpr int kNoMatching = -1;

    int solve(const std::vector<int>& cost, int rows, int columns);

private:
    std::vector<int> u_, v_, way_, minv_, match_;
    std::vector<std::uint8_t> used_;
};
// Hungarian method with potentials, O(rows² · columns).
int Matching::solve(const std::vector<int>& cost, int rows, int columns) {
    if (rows == 0) return 0;
    // With fewer columns than rows some row would stay free, and the loop below would find no free
    // column to end on.
    if (rows > columns) return kNoMatching;
    constexpr int inf = std::numeric_limits<int>::max() / 4;
    const auto n = static_cast<std::size_t>(rows), m = static_cast<std::size_t>(columns);
    u_.assign(n + 1, 0);
    v_.assign(m + 1, 0);
    match_.assign(m + 1, 0);  // column -> row (1-based), 0 free
    way_.assign(m + 1, 0);
    // Rows are placed one at a time, moving earlier rows where that is cheaper. With costs 1, 2
    // for row 1 and 1, 5 for row 2, row 1 first takes column 1. Row 2 then wants it too, the path
    // leads on to column 2, and row 1 moves there: total 2 + 1 = 3 instead of 1 + 5 = 6.
    for (std::size_t i = 1; i <= n; ++i) {
        // Column 0 is a dummy that holds the row being placed, so the path has a start and the
        // unwinding below has an end.
        match_[0] = static_cast<int>(i);
        std::size_t j0 = 0;
        minv_.assign(m + 1, inf);
        used_.assign(m + 1, 0);
        do {
            used_[j0] = 1;
            const auto i0 = static_cast<std::size_t>(match_[j0]);
            int delta = inf;
            std::size_t j1 = 0;
            for (std::size_t j = 1; j <= m; ++j) {
                if (used_[j]) continue;
                // The reduced cost: the real cost less both potentials. way_ remembers the column
                // from which this one was reached most cheaply.
                const int cur = cost[(i0 - 1) * m + (j - 1)] - u_[i0] - v_[j];
                if (cur < minv_[j]) {
                    minv_[j] = cur;
                    way_[j] = static_cast<int>(j0);
                }
                if (minv_[j] < delta) {
                    delta = minv_[j];
                    j1 = j;
                }
            }
            for (std::size_t j = 0; j <= m; ++j) {
                if (used_[j]) {
                    // Raising the rows and lowering the columns of the tree by the same amount
                    // keeps its matched pairs at reduced cost 0, and brings the nearest outside
                    // column to 0 so that it can join.
                    u_[static_cast<std::size_t>(match_[j])] += delta;
                    v_[j] -= delta;
                } else {
                    minv_[j] -= delta;
                }
            }
            j0 = j1;
        } while (match_[j0] != 0);
        // A free column was reached. Going back along way_, each column takes over the row of the
        // one before it, until the dummy hands over the new row.
        do {
            const auto j1 = static_cast<std::size_t>(way_[j0]);
            match_[j0] = match_[j1];
            j0 = j1;
        } while (j0 != 0);
    }
    int total = 0;
    for (std::size_t j = 1; j <= m; ++j) {
        if (match_[j] == 0) continue;
        const int c = cost[(static_cast<std::size_t>(match_[j]) - 1) * m + (j - 1)];
        // A forbidden pair in the cheapest assignment means that some row could not be served
        // otherwise.
        if (c >= kForbidden) return kNoMatching;
        total += c;
    }
    return total;
}
// Tells whether a push has left a piece off its can that can no longer be moved. It keeps
// references to the puzzle and the distances, so both must outlive it, and its scratch vectors
// make it unfit for use by two threads at once.
class DeadlockCheck {
public:
    DeadlockCheck(const Puzzle& puzzle, const PushDistances& distances);

    // `trash` marks every square holding trash (1), the pushed piece already at `pushedTo`.
    bool deadlocked(const std::vector<std::uint8_t>& trash, int pushedTo);

private:
    bool frozen(int sq, const std::vector<std::uint8_t>& trash);
    bool blockedAlong(int sq, int offset, const std::vector<std::uint8_t>& trash);
    bool solid(int sq, const std::vector<std::uint8_t>& trash) const;

    const Puzzle& puzzle_;
    const PushDistances& distances_;
    std::vector<std::uint8_t> assumedWall_;  // pieces taken as fixed while their freeze is tried
    std::vector<int> frozenPieces_;          // the pieces a successful freeze proof rests on
};
DeadlockCheck::DeadlockCheck(const Puzzle& puzzle, const PushDistances& distances)
    : puzzle_(puzzle), distances_(distances), assumedWall_(static_cast<std::size_t>(puzzle.size()), 0) {}

bool DeadlockCheck::solid(int sq, const std::vector<std::uint8_t>& trash) const {
    const auto i = static_cast<std::size_t>(sq);
    return puzzle_.wall[i] || trash[i];
}

// A piece cannot move along an axis when either neighbour on it is a wall (it blocks the push one
// way and the player's stand the other), when both neighbours are dead, or when a neighbour is a
// piece that is itself frozen while this one stays put.
bool DeadlockCheck::blockedAlong(int sq, int offset, const std::vector<std::uint8_t>& trash) {
    // Neighbours are not range-checked, so a piece tested here must not stand on the outer edge of
    // the board.
    const int a = sq - offset, b = sq + offset;
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    if (puzzle_.wall[ia] || puzzle_.wall[ib] || assumedWall_[ia] || assumedWall_[ib]) return true;
    // A push along this axis would end on a dead square either way, so the piece counts as blocked
    // although it could still move.
    if (distances_.dead(a) && distances_.dead(b)) return true;
    if (trash[ia] && frozen(a, trash)) return true;
    if (trash[ib] && frozen(b, trash)) return true;
    return false;
}

// The piece is frozen when it is blocked both sideways and up and down. Marking it as a wall
// meanwhile stops two neighbours from asking about each other forever. On failure the list shrinks
// back to its old length, dropping pieces recorded by a branch that proved nothing.
bool DeadlockCheck::frozen(int sq, const std::vector<std::uint8_t>& trash) {
    const std::size_t keep = frozenPieces_.size();
    assumedWall_[static_cast<std::size_t>(sq)] = 1;
    const bool result = blockedAlong(sq, 1, trash) && blockedAlong(sq, puzzle_.width, trash);
    assumedWall_[static_cast<std::size_t>(sq)] = 0;
    if (result) frozenPieces_.push_back(sq);
    else frozenPieces_.resize(keep);
    return result;
}

bool DeadlockCheck::deadlocked(const std::vector<std::uint8_t>& trash, int pushedTo) {
    auto offCan = [&](int sq) { return !puzzle_.can[static_cast<std::size_t>(sq)]; };
    // Any 2×2 block of walls and trash is fixed for good.
    const int w = puzzle_.width;
    // The four blocks that contain the pushed piece, by their top left corner. With width 10 and
    // the piece at 34 the corners are 34, 33, 24 and 23.
    for (const int corner : {pushedTo, pushedTo - 1, pushedTo - w, pushedTo - w - 1}) {
        const int block[4] = {corner, corner + 1, corner + w, corner + w + 1};
        bool full = true, loose = false;
        for (int sq : block) {
            if (!solid(sq, trash)) full = false;
            else if (trash[static_cast<std::size_t>(sq)] && offCan(sq)) loose = true;
        }
        // A full block whose pieces all stand on cans is no deadlock, since nothing in it needs to
        // move.
        if (full && loose) return true;
    }
    frozenPieces_.clear();
    if (!frozen(pushedTo, trash)) return false;
    // The same holds for frozen pieces: one of them must be off a can for the position to be lost.
    for (int sq : frozenPieces_) {
        if (offCan(sq)) return true;
    }
    return false;
}
// Costs compare moves first, then pushes: cost = moves · kPushScale + pushes.
constexpr std::uint64_t kPushScale = 1 << 16;

// The positions seen so far: trash squares (ascending) and the player's square, in flat arrays.
class PositionStore {
public:
    // The slot count must be a power of two, because the probing masks with size - 1; grow keeps
    // this by doubling.
    explicit PositionStore(int pieces) : pieces_(static_cast<std::size_t>(pieces)) { slots_.assign(1 << 16, 0); }

    std::size_t count() const { return player_.size(); }
    // Points into trash_, so adding a position may invalidate it. Copy the squares before calling
    // find.
    const std::uint16_t* trash(std::size_t id) const { return trash_.data() + id * pieces_; }
    int player(std::size_t id) const { return player_[id]; }

    // The id of the position, adding it when new; `added` tells which.
    std::size_t find(const std::uint16_t* trash, int player, bool& added) {
        // Keeps the table at most half full, so probing meets a free slot and ends. The first
        // 65536 slots hold 32768 positions; the next call doubles them.
        if (2 * (count() + 1) > slots_.size()) grow();
        const std::uint64_t h = hash(trash, player);
        std::size_t i = h & (slots_.size() - 1);
        while (slots_[i] != 0) {
            const std::size_t id = slots_[i] - 1;
            // Squares are compared in order, so callers must pass them ascending, or the same
            // position would be stored twice.
            if (player_[id] == player && std::equal(trash, trash + pieces_, this->trash(id))) {
                added = false;
                return id;
            }
            i = (i + 1) & (slots_.size() - 1);
        }
        // Ids run from 0 without gaps. Search relies on this to keep nodes_ in step with the
        // store.
        const std::size_t id = count();
        trash_.insert(trash_.end(), trash, trash + pieces_);
        player_.push_back(static_cast<std::uint16_t>(player));
        slots_[i] = static_cast<std::uint32_t>(id + 1);
        added = true;
        return id;
    }

private:
    // The slot comes from the low bits, so the shifts fold the high bits down into them.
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
        // Stored positions are distinct, so they are seated again without comparing them.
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

// An A* search over positions, where one step is a walk followed by a single push. Ids from store_
// index nodes_. distances_ must be declared before deadlock_, which is built with a reference to
// it.
class Search {
public:
    Search(const Puzzle& p, SolveLimits limits)
        : p_(p), limits_(limits), distances_(p), deadlock_(p, distances_), store_(static_cast<int>(p.trash.size())),
          occupied_(static_cast<std::size_t>(p.size()), 0), walk_(static_cast<std::size_t>(p.size()), 0) {}

    SolveResult run();

private:
    struct Node {
        // Pushes must stay below 65536 or they would spill into the moves. 10 moves with 3 pushes
        // give 10 · 65536 + 3 = 655363.
        std::uint64_t cost = 0;  // moves · kPushScale + pushes
        std::uint32_t parent = 0;
        std::uint32_t bound = 0;  // lower bound on the pushes still needed, or kHopeless
    };
    static constexpr std::uint32_t kHopeless = 0xFFFFFFFF;  // no can for every piece
    // A queue entry, with `g` the cost when it was queued and `f` that cost plus the estimate. An
    // entry is not updated when its position gets cheaper.
    struct Open {
        std::uint64_t f;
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
            // An unreachable can becomes a forbidden cost, so the result is kNoMatching when the
            // pieces cannot all be given cans.
            const std::uint16_t d = distances_.distance(k, trash[i]);
            cost_[static_cast<std::size_t>(i * cans + k)] = d == PushDistances::kUnreachable ? Matching::kForbidden : d;
        }
    }
    return matching_.solve(cost_, pieces, cans);
}

// Cans may stay empty, as only the pieces are checked.
bool Search::complete(const std::uint16_t* trash) const {
    for (std::size_t i = 0; i < p_.trash.size(); ++i) {
        if (!p_.can[trash[i]]) return false;
    }
    return true;
}

// Breadth-first, so walk_ holds the fewest steps. occupied_ must already mark the pieces, and
// walls must close off the area, since `next` is not range-checked.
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
    // Stored as given, so the puzzle's trash list must already be ascending for later positions to
    // match it.
    std::vector<std::uint16_t> start(p_.trash.begin(), p_.trash.end());
    const int startBound = bound(start.data());
    if (startBound == Matching::kNoMatching) return result;
    bool added = false;
    store_.find(start.data(), p_.player, added);
    nodes_.push_back({0, 0, static_cast<std::uint32_t>(startBound)});
    std::priority_queue<Open> open;
    // Each push still needed costs at least one move and one push, hence kPushScale + 1. A bound
    // of 4 gives 4 · 65537 = 262148.
    open.push({static_cast<std::uint64_t>(startBound) * (kPushScale + 1), 0, 0});
    std::vector<std::uint16_t> next(pieces);

    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        // A copy, because nodes_ may reallocate when positions are added below; the squares are
        // copied for the same reason.
        const Node node = nodes_[top.id];
        if (node.cost != top.g) continue;  // reached more cheaply since
        std::vector<std::uint16_t> trash(store_.trash(top.id), store_.trash(top.id) + pieces);
        // Tested when a position leaves the queue, not when it is generated, since a cheaper way
        // to it may still turn up before then.
        if (complete(trash.data())) {
            result.status = SolveStatus::solved;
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
                const int steps = walk_[static_cast<std::size_t>(stand)];
                const auto t = static_cast<std::size_t>(to);
                // A negative step count covers a stand that is a wall, a piece or out of the
                // player's reach.
                if (steps < 0 || p_.wall[t] || occupied_[t] || distances_.dead(to)) continue;
                // The deadlock test wants the piece at its new square, so it is moved for the call
                // and put back afterwards for the remaining pushes.
                occupied_[static_cast<std::size_t>(from)] = 0;
                occupied_[t] = 1;
                const bool dead = deadlock_.deadlocked(occupied_, to);
                occupied_[t] = 0;
                occupied_[static_cast<std::size_t>(from)] = 1;
                if (dead) continue;
                // The moved piece keeps the list ascending by sliding to its place.
                next = trash;
                // Pushing 20 to 32 in {12, 20, 31} gives {12, 32, 31}, which the swaps turn into
                // {12, 31, 32}.
                next[i] = static_cast<std::uint16_t>(to);
                std::size_t k = i;
                while (k > 0 && next[k - 1] > next[k]) std::swap(next[k - 1], next[k]), --k;
                while (k + 1 < pieces && next[k + 1] < next[k]) std::swap(next[k + 1], next[k]), ++k;
                // The walk, then the push, which is both a move and a push. Three steps to the
                // stand add 4 · 65536 + 1.
                const std::uint64_t cost = node.cost + static_cast<std::uint64_t>(steps + 1) * kPushScale + 1;
                // After the push the player stands where the piece was. Positions that differ only
                // in the player's square stay separate, because their walks differ in length.
                const std::size_t id = store_.find(next.data(), from, added);
                ++result.generated;
                if (added) {
                    const int b = bound(next.data());
                    // A hopeless position gets a node too, or the ids of nodes_ and store_ would
                    // drift apart. It is not queued, and later arrivals at it are skipped.
                    nodes_.push_back({cost, top.id, b == Matching::kNoMatching ? kHopeless : static_cast<std::uint32_t>(b)});
                    if (b == Matching::kNoMatching) continue;
                } else if (nodes_[id].bound == kHopeless || nodes_[id].cost <= cost) {
                    continue;
                } else {
                    // The bound depends on the pieces alone and stays as it is. The older queue
                    // entry no longer matches this cost and is dropped when it comes up.
                    nodes_[id].cost = cost;
                    nodes_[id].parent = top.id;
                }
                const std::uint64_t h = std::uint64_t{nodes_[id].bound} * (kPushScale + 1);
                open.push({cost + h, cost, static_cast<std::uint32_t>(id)});
            }
        }
        for (std::uint16_t sq : trash) occupied_[sq] = 0;
        if (store_.count() >= limits_.maxNodes) {
            result.status = SolveStatus::limitReached;
            return result;
        }
    }
    // The queue ran dry: no solution was found, and the status is the one the result was created
    // with.
    return result;
}

// Replays the chain of pushes from the start, walking each time by a shortest way to the push.
std::string Search::pathTo(std::uint32_t goal) {
    std::vector<std::uint32_t> chain;
    // Stops at id 0, the start, which is left out of the chain. Its cost of 0 cannot be beaten, so
    // it is not given another parent.
    for (std::uint32_t id = goal; id != 0; id = nodes_[id].parent) chain.push_back(id);
    std::reverse(chain.begin(), chain.end());
    std::string out;
    const auto pieces = p_.trash.size();
    std::uint32_t prev = 0;
    for (std::uint32_t id : chain) {
        const std::uint16_t* before = store_.trash(prev);
        const std::uint16_t* after = store_.trash(id);
        // The player ends a push on the piece's old square, so the stored player square tells
        // where the push began.
        const int from = store_.player(id);
        int to = -1;
        for (std::size_t k = 0; k < pieces; ++k) {
            // One push moves one piece, so a single square of `after` is absent from `before`.
            if (std::find(before, before + pieces, after[k]) == before + pieces) to = after[k];
        }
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
                // The distance here is above 0, so the wanted value is at least 0 and cannot match
                // the -1 of a blocked square.
                if (walk_[static_cast<std::size_t>(back)] == walk_[static_cast<std::size_t>(sq)] - 1) {
                    steps += kDirectionLetters[k];
                    sq = back;
                    break;
                }
            }
        }
        // The steps were gathered from the stand back to the player, so they are appended in
        // reverse.
        out.append(steps.rbegin(), steps.rend());
        // Walking steps keep their letter as it is; a push is written with the capital one.
        out += static_cast<char>(kDirectionLetters[dir] - 'a' + 'A');
        prev = id;
    }
    std::fill(occupied_.begin(), occupied_.end(), 0);
    return out;
}

}  // namespace

// Builds a fresh Search for each call, so nothing carries over. The search refers to `puzzle`
// without copying it, which is enough as it ends with the call.
SolveResult solve(const Puzzle& puzzle, std::uint64_t maxNodes) {
    Search search(puzzle, SolveLimits{.maxNodes = maxNodes});
    return search.run();
}

}  // namespace baseline
