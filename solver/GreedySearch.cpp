#include "solver/GreedySearch.h"

#include <algorithm>

namespace search {

GreedySearch::GreedySearch(const Puzzle& p, SolveLimits limits, bool backward, ForwardOrder order)
    : SearchBase(p, limits, !backward && order != ForwardOrder::bound ? kWeighedPayload : kPayload),
      backward_(backward), corral_(p, distances_), corralDead_(p, distances_),
      fixedCans_(p, deadlock_, backward ? 0 : limits.maxMemoryBytes / 64), childWalk_(p), childArea_(p),
      packing_(backward ? PackingOrder() : PackingOrder(p)), open_(table_, kWeightAt, p, packing_, order, backward) {
    // Backwards, pieces back on their start squares break the bound's plateaus well; forwards
    // cans filled did not: it lost rooms the plain order solves at once.
    if (!backward) return;
    std::vector<std::uint8_t> home(p.wall.size(), 0);
    for (const int sq : p.trash) home[static_cast<std::size_t>(sq)] = 1;
    open_.order(SearchOrder(std::move(home)));
}

void GreedySearch::encodeArea(const std::uint16_t* trash, int player) {
    childWalk_.walk(player, trash, pieces_, {});
    codec_.encode(trash, childWalk_.lowest(), key_.data());
}

void GreedySearch::encodeChild(const std::uint16_t* trash, int player, int from, int to) {
    if (parentOnWall_) return encodeArea(trash, player);
    codec_.encode(trash, childArea_.lowest(walk_, occupied_, trash, pieces_, from, to, player), key_.data());
}

bool GreedySearch::meets(std::uint32_t child, std::uint64_t hash) {
    if (!partner_) return false;
    const std::uint32_t met = partner_->table_.lookup(key_.data(), hash);
    if (met == PositionTable::kFull) return false;
    met_ = {child, met};
    return true;
}

bool GreedySearch::expand(std::uint32_t id) {
    unsigned char* n = table_.payload(id) + 4;
    const std::uint32_t pushes = loadField<std::uint32_t>(n);
    if (pushes & kExpanded) return false;
    storeField<std::uint32_t>(n, pushes | kExpanded);
    return true;
}

void GreedySearch::widen(std::uint64_t bytes, std::uint64_t positions) {
    limits_.maxMemoryBytes += bytes;
    limits_.maxNodes += positions;
    table_.limitBytes(limits_.maxMemoryBytes);
    table_.limitCount(limits_.maxNodes);
}

void GreedySearch::store(std::uint32_t child, std::uint32_t parent, std::uint32_t pushes, std::uint32_t bound,
                         const std::uint16_t* trash, std::uint32_t cell) {
    unsigned char* n = table_.payload(child);
    storeField<std::uint32_t>(n, parent);
    storeField<std::uint32_t>(n + 4, pushes);
    storeField<std::uint32_t>(n + 8, bound);
    if (bound != kHopeless) open_.add(child, bound, pushes, trash, pieces_, cell);
}

bool GreedySearch::addStart(const std::uint16_t* trash, int player, std::uint32_t bound, SolveResult& result) {
    encodeArea(trash, player);
    bool added = false;
    const std::uint32_t id = table_.find(key_.data(), added);
    if (id == PositionTable::kFull) {
        // Backwards a later start may find the table full: what it holds is told all the same.
        stopAt(result, table_.count() >= limits_.maxNodes ? SolveLimit::nodes : SolveLimit::memory);
        finish(result, otherBytes());
        return false;
    }
    if (added) store(id, backward_ ? kRoot : 0, 0, bound, trash);
    progressBound_ = bound;
    return true;
}

namespace {

std::uint32_t boundOfMatching(int m) { return m == Matching::kNoMatching ? kHopeless : static_cast<std::uint32_t>(m); }

}  // namespace

bool GreedySearch::begin(SolveResult& result) {
    result.optimal = false;
    if (p_.trashStuckOffCan || distances_.canCount() < static_cast<int>(pieces_)) return true;
    if (!backward_) {
        std::copy(p_.trash.begin(), p_.trash.end(), trash_.begin());
        const std::uint32_t startBound = bound(trash_.data());
        if (startBound == kHopeless) return true;
        return addStart(trash_.data(), p_.player, startBound, result);
    }
    if (distances_.canCount() != static_cast<int>(pieces_) || pieces_ == 0 ||
        p_.wall[static_cast<std::size_t>(p_.player)])
        return false;
    pulls_.emplace(p_, walk_, limits_.maxMemoryBytes / 16);
    for (std::size_t k = 0; k < pieces_; ++k) trash_[k] = static_cast<std::uint16_t>(distances_.canSquare(static_cast<int>(k)));
    std::sort(trash_.begin(), trash_.end());
    const std::uint32_t startBound = boundOfMatching(pulls_->keep(trash_.data()));
    if (startBound == kHopeless) return true;
    // One start for each area the player may finish in, the areas flooded once each.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(p_.size()), 0);
    std::vector<int> queue;
    mark(trash_.data(), 1);
    for (int sq = 0; sq < p_.size(); ++sq) {
        const auto i = static_cast<std::size_t>(sq);
        if (p_.wall[i] || occupied_[i] || seen[i]) continue;
        seen[i] = 1;
        queue.assign(1, sq);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int dir = 0; dir < 4; ++dir) {
                const auto n = static_cast<std::size_t>(queue[head] + directionOffset(p_, dir));
                if (p_.wall[n] || occupied_[n] || seen[n]) continue;
                seen[n] = 1;
                queue.push_back(static_cast<int>(n));
            }
        }
        if (!addStart(trash_.data(), sq, startBound, result)) break;
    }
    mark(trash_.data(), 0);
    return true;
}

bool GreedySearch::atGoal(const std::uint16_t* trash) const {
    if (!backward_) return complete(trash);
    const std::vector<std::uint16_t>& start = pulls_->start();
    return std::equal(start.begin(), start.end(), trash) && walk_.reached(p_.player);
}

std::vector<std::vector<std::uint16_t>> GreedySearch::played(std::uint32_t id) const {
    std::vector<std::vector<std::uint16_t>> positions;
    std::vector<std::uint16_t> pieces(pieces_);
    for (std::uint32_t at = id;; at = parentOf(table_.payload(at))) {
        codec_.decode(table_.key(at), pieces.data());
        positions.push_back(pieces);
        if (at == 0 && !backward_) break;
        if (backward_ && parentOf(table_.payload(at)) == kRoot) break;
    }
    // Backwards the chain already runs from the start's side towards the solved position.
    if (!backward_) std::reverse(positions.begin(), positions.end());
    return positions;
}

void GreedySearch::solved(SolveResult& result, std::uint32_t id, std::uint32_t partnerId) {
    result.status = SolveStatus::solved;
    std::vector<std::vector<std::uint16_t>> positions = backward_ && partner_ && partnerId != kRoot
                                                            ? partner_->played(partnerId)
                                                            : std::vector<std::vector<std::uint16_t>>{};
    for (auto& p : played(id)) positions.push_back(std::move(p));
    if (!backward_ && partner_ && partnerId != kRoot) {
        for (auto& p : partner_->played(partnerId)) positions.push_back(std::move(p));
    }
    // The two halves meet in one area: the same pieces twice, no push between them.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    result.solution = spell(positions, p_.player);
    result.moves = static_cast<int>(result.solution.size());
    result.pushes = static_cast<int>(
        std::count_if(result.solution.begin(), result.solution.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }));
}

std::uint32_t GreedySearch::findChild(SolveResult& result, std::uint64_t hash, bool& added) {
    const std::uint32_t child = table_.find(key_.data(), hash, added);
    if (child == PositionTable::kFull) {
        stopAt(result, table_.count() >= limits_.maxNodes ? SolveLimit::nodes : SolveLimit::memory);
        return child;
    }
    ++result.generated;
    return child;
}

void GreedySearch::stage(const Push& move, int from, int to, int player) {
    pushed(move);
    encodeChild(next_.data(), player, from, to);
    const std::size_t words = codec_.words();
    const std::uint64_t hash = table_.hash(key_.data());
    table_.prefetch(hash);
    if (partner_) partner_->table_.prefetch(hash);
    staged_.push_back({.move = move, .from = from, .to = to, .player = player, .hash = hash});
    stagedTrash_.insert(stagedTrash_.end(), next_.begin(), next_.end());
    stagedKeys_.insert(stagedKeys_.end(), key_.begin(), key_.begin() + static_cast<std::ptrdiff_t>(words));
}

const GreedySearch::Staged& GreedySearch::unstage(std::size_t c) {
    const std::size_t words = codec_.words();
    std::copy_n(stagedTrash_.begin() + static_cast<std::ptrdiff_t>(c * pieces_), pieces_, next_.begin());
    std::copy_n(stagedKeys_.begin() + static_cast<std::ptrdiff_t>(c * words), words, key_.begin());
    return staged_[c];
}

void GreedySearch::clearStaged() {
    staged_.clear();
    stagedTrash_.clear();
    stagedKeys_.clear();
}

void GreedySearch::childrenForwards(std::uint32_t id, SolveResult& result) {
    if (fixedCans_.dead(trash_.data(), pieces_, occupied_, walk_.lowest())) return;
    candidatePushes();
    if (!corral_.narrow(trash_.data(), pieces_, occupied_, walk_)) return;
    if (corralDead_.known(trash_.data(), pieces_, occupied_, walk_.lowest())) return;
    if (corral_.narrowed() && corralDead_.dead(trash_.data(), corral_, walk_.lowest())) return;
    keepParentBound();
    open_.expanding(trash_.data(), pieces_);
    // Every child named first, its slots asked for, then looked up: the lookups overlap.
    clearStaged();
    for (std::size_t c = 0; c < pushes_.size(); ++c) {
        const Push push = pushes_[c];
        if (!walk_.reached(stands_[c]) || !corral_.keeps(push.piece) || deadAfter(push)) continue;
        const int from = trash_[push.piece];
        stage(push, from, from + directionOffset(p_, push.dir), from);
    }
    bool added = false;
    entered_.clear();
    for (std::size_t c = 0; c < staged_.size(); ++c) {
        const Staged& s = unstage(c);
        const std::uint32_t child = findChild(result, s.hash, added);
        if (child == PositionTable::kFull) return;
        if (!added) continue;
        const std::uint32_t bound = childBound(s.move);
        const bool measured = open_.weighed() && bound != kHopeless;
        store(child, id, pushesOf(table_.payload(id)) + 1, bound, next_.data(),
              measured ? open_.childCell(next_.data(), pieces_, s.from, s.to) : OpenPositions::kNoCell);
        if (meets(child, s.hash)) return;
        if (packing_.inRoom(s.to) && !packing_.inRoom(s.from)) entered_.push_back({child, s.to});
    }
    for (const auto& [child, piece] : entered_) {
        if (result.status != SolveStatus::limitReached) packRoom(child, piece, result);
    }
}

// Each push of the way is a position of its own in the chain and waits its turn like any other,
// so the ordinary pushes into the room stay as they were.
void GreedySearch::packRoom(std::uint32_t entered, int piece, SolveResult& result) {
    std::vector<std::uint16_t>& at = macroTrash_;
    at.resize(pieces_);
    const int player = codec_.decode(table_.key(entered), at.data());
    const std::vector<int>& way = packing_.wayIn(piece, player, at.data(), pieces_);
    std::uint32_t parent = entered;
    bool added = false;
    for (std::size_t k = 1; k < way.size(); ++k) {
        *std::find(at.begin(), at.end(), way[k - 1]) = static_cast<std::uint16_t>(way[k]);
        std::sort(at.begin(), at.end());
        encodeArea(at.data(), way[k - 1]);
        const std::uint64_t hash = table_.hash(key_.data());
        const std::uint32_t child = findChild(result, hash, added);
        if (child == PositionTable::kFull) return;
        if (added) store(child, parent, pushesOf(table_.payload(parent)) + 1, bound(at.data()), at.data());
        if (added && meets(child, hash)) return;
        parent = child;
    }
}

// Pulls: the player stands where the piece goes and steps back one further.
void GreedySearch::childrenBackwards(std::uint32_t id, SolveResult& result) {
    clearStaged();
    for (std::size_t i = 0; i < pieces_; ++i) {
        const int from = trash_[i];
        for (int dir = 0; dir < 4; ++dir) {
            const int d = directionOffset(p_, dir);
            const int to = from + d, back = from + 2 * d;
            const auto bi = static_cast<std::size_t>(back);
            // No freeze test here: every pull can be undone by a push, so a position reached by
            // pulls from the solved one is never dead forwards.
            if (!walk_.reached(to) || p_.wall[bi] || occupied_[bi] || pulls_->dead(to)) continue;
            stage({static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(dir)}, from, to, back);
        }
    }
    bool kept = false;  // the parent's matching, solved at the first new child
    bool added = false;
    for (std::size_t c = 0; c < staged_.size(); ++c) {
        const Staged& s = unstage(c);
        const std::uint32_t child = findChild(result, s.hash, added);
        if (child == PositionTable::kFull) return;
        if (!added) continue;
        if (!kept) pulls_->keep(trash_.data()), kept = true;
        const int m = pulls_->child(next_.data(), s.move.piece, s.to);
        // Every piece home: the goal only with the player in the start's area.
        const std::uint32_t b = m == 0 && !pulls_->inStartArea(s.player) ? 2 : boundOfMatching(m);
        store(child, id, pushesOf(table_.payload(id)) + 1, b, next_.data());
        if (meets(child, s.hash)) return;
    }
}

bool GreedySearch::step(SolveResult& result, std::uint64_t expansions) {
    // The walk to the stands must see the whole area, so nothing is wanted.
    const std::vector<std::uint16_t> everything;
    for (std::uint64_t taken = 0; taken < expansions; ++taken) {
        if (open_.empty()) {
            finish(result, otherBytes());
            return true;
        }
        const std::uint32_t id = open_.take();
        // Taken by both orders, a position comes twice.
        if (!expand(id)) continue;
        progressBound_ = std::min<std::uint64_t>(progressBound_, boundOf(table_.payload(id)));
        const int player = codec_.decode(table_.key(id), trash_.data());
        mark(trash_.data(), 1);
        walk_.walk(player, trash_.data(), pieces_, everything);
        parentOnWall_ = p_.wall[static_cast<std::size_t>(player)] != 0;
        // Both halves hold positions by area under the same key.
        const std::uint32_t met = partner_ ? partner_->table_.lookup(table_.key(id)) : PositionTable::kFull;
        if (atGoal(trash_.data()) || met != PositionTable::kFull) {
            mark(trash_.data(), 0);
            solved(result, id, atGoal(trash_.data()) ? kRoot : met);
            finish(result, otherBytes());
            return true;
        }
        ++result.expanded;
        if (!overLimits(result, otherBytes())) {
            if (backward_) childrenBackwards(id, result);
            else childrenForwards(id, result);
        }
        mark(trash_.data(), 0);
        if (met_.ours != PositionTable::kFull) {
            solved(result, met_.ours, met_.theirs);
            finish(result, otherBytes());
            return true;
        }
        if (result.status == SolveStatus::limitReached || stopsAfterExpansion(result)) {
            finish(result, otherBytes());
            return true;
        }
    }
    return false;
}

}  // namespace search
