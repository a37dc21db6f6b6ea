#include "solver/SearchBase.h"

#include <algorithm>

namespace search {

std::uint32_t SearchBase::bound(const std::uint16_t* trash) {
    rows_.resize(pieces_);
    for (std::size_t i = 0; i < pieces_; ++i) rows_[i] = distances_.fromSquare(trash[i]);
    return memoBound(trash, rows_.data());
}

std::uint32_t SearchBase::memoBound(const std::uint16_t* codes, const std::uint16_t* const* rows) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    BoundMemo* memo = nullptr;
    if (!memo_.empty()) {
        for (std::size_t k = 0; k < pieces_; ++k) h = (h ^ codes[k]) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
        memo = &memo_[h & (memo_.size() - 1)];
        const std::uint16_t* kept = memoTrash_.data() + (h & (memo_.size() - 1)) * pieces_;
        if (memo->hash == h && std::equal(codes, codes + pieces_, kept)) return memo->bound;
    }
    const std::uint32_t b = matchedRows(rows);
    if (memo) {
        memo->hash = h;
        memo->bound = b;
        std::copy(codes, codes + pieces_, memoTrash_.data() + (h & (memo_.size() - 1)) * pieces_);
    }
    return b;
}

std::uint32_t SearchBase::matchedRows(const std::uint16_t* const* rows) {
    const int pieces = static_cast<int>(pieces_), cans = distances_.canCount();
    cost_.resize(static_cast<std::size_t>(pieces * cans));
    // Most often each piece's nearest can is a different one, and that sum is the matching.
    std::uint64_t nearestCans = 0;
    bool distinct = pieces <= 64;
    std::uint32_t sum = 0;
    for (int i = 0; i < pieces; ++i) {
        int best = Matching::kForbidden, bestCan = -1;
        const std::uint16_t* toCans = rows[i];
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

void SearchBase::keepParentBound() { parentState_ = ParentState::unknown; }

void SearchBase::solveParent() {
    const int pieces = static_cast<int>(pieces_), cans = distances_.canCount();
    cost_.resize(static_cast<std::size_t>(pieces * cans));
    for (int i = 0; i < pieces; ++i) {
        const std::uint16_t* toCans = distances_.fromSquare(trash_[static_cast<std::size_t>(i)]);
        for (int k = 0; k < cans; ++k) {
            const std::uint16_t d = toCans[k];
            cost_[static_cast<std::size_t>(i * cans + k)] = d == PushDistances::kUnreachable ? Matching::kForbidden : d;
        }
    }
    if (cans == pieces && solvedCache_.restore(trash_.data(), cost_, matching_)) {
        parentState_ = ParentState::kept;
        return;
    }
    parentState_ = matching_.keep(cost_, pieces, cans) ? ParentState::kept : ParentState::notKept;
}

std::uint32_t SearchBase::childBound(const Push& push) {
    // Solved at the first child that needs it: often every child is known already.
    if (parentState_ == ParentState::unknown) solveParent();
    if (parentState_ == ParentState::notKept) return bound(next_.data());
    const int to = trash_[push.piece] + directionOffset(p_, push.dir), cans = distances_.canCount();
    rowCost_.resize(static_cast<std::size_t>(cans));
    const std::uint16_t* toCans = distances_.fromSquare(to);
    for (int k = 0; k < cans; ++k) {
        rowCost_[static_cast<std::size_t>(k)] = toCans[k] == PushDistances::kUnreachable ? Matching::kForbidden : toCans[k];
    }
    const int m = matching_.withRow(push.piece, rowCost_.data());
    if (m != Matching::kNoMatching) solvedCache_.putLast(next_.data(), push.piece, to, matching_);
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
    const std::uint64_t bytes = held(extraBytes);
    notePeak(extraBytes);
    // The table grows between these looks: it keeps to what the rest leaves of the limit.
    const std::uint64_t rest = solvedCache_.bytes() + extraBytes;
    table_.limitBytes(limits_.maxMemoryBytes > rest ? limits_.maxMemoryBytes - rest : 0);
    if (limits_.positionsKept) limits_.positionsKept->store(table_.count(), std::memory_order_relaxed);
    SolveLimit hit = SolveLimit::none;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    if (limits_.progress && seconds - lastProgress_ >= limits_.progressSeconds) {
        lastProgress_ = seconds;
        limits_.progress({.seconds = seconds, .positions = table_.count(), .expanded = result.expanded,
                          .bound = progressBound_, .bytes = bytes});
    }
    if (limits_.stop && limits_.stop->load(std::memory_order_relaxed)) hit = SolveLimit::stopped;
    else if (table_.count() >= limits_.maxNodes) hit = SolveLimit::nodes;
    else if (bytes > limits_.maxMemoryBytes) hit = SolveLimit::memory;
    else if (seconds > limits_.maxSeconds) hit = SolveLimit::seconds;
    if (hit == SolveLimit::none) return false;
    stopAt(result, hit);
    return true;
}

void SearchBase::finish(SolveResult& result, std::uint64_t extraBytes) {
    notePeak(extraBytes);
    result.stored = table_.count();
    if (limits_.positionsKept) limits_.positionsKept->store(result.stored, std::memory_order_relaxed);
    result.bytesPerPosition = table_.recordBytes();
    result.peakBytes = peak_;
}

std::string SearchBase::spell(const std::vector<std::vector<std::uint16_t>>& positions, int player) {
    std::string out;
    std::fill(occupied_.begin(), occupied_.end(), 0);
    for (std::size_t at = 1; at < positions.size(); ++at) {
        const std::vector<std::uint16_t>& before = positions[at - 1];
        const std::vector<std::uint16_t>& after = positions[at];
        int from = -1, to = -1;
        for (std::size_t k = 0; k < pieces_; ++k) {
            if (!std::binary_search(after.begin(), after.end(), before[k])) from = before[k];
            if (!std::binary_search(before.begin(), before.end(), after[k])) to = after[k];
        }
        int dir = 0;
        while (from + directionOffset(p_, dir) != to) ++dir;
        const int stand = from - directionOffset(p_, dir);
        walk_.walk(player, before.data(), pieces_, {static_cast<std::uint16_t>(stand)});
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
        player = from;
    }
    return out;
}

}  // namespace search
