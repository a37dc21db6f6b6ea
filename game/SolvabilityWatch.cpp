/*
 * Judges in the background whether the position in play can still be won, and finds how far to
 * undo when it cannot. positionChanged turns the board into a key and looks it up in verdicts_; an
 * unknown key starts a search on the watch lane, whose result arrives in judged. A lost position
 * is marked, then findWinnable walks the history back, starting a search at the first position
 * without a verdict and resuming when that one is judged. Stamps and the board generation keep
 * answers from being applied to a position or board they were not made for.
 */
#include "game/SolvabilityWatch.h"

#include "game/SearchBudget.h"
#include "game/Moves.h"
#include "core/text/Localised.h"
#include "solver/StuckPieces.h"

#include <algorithm>
#include <vector>

namespace {

// By MoveHistory's direction numbers: up, down, right, left.
constexpr int kRowStep[4] = {-1, 1, 0, 0};
constexpr int kColStep[4] = {0, 0, 1, -1};

// On a board 10 wide, up is -10, down 10, right 1 and left -1.
int offsetOf(const Puzzle& p, std::uint8_t direction) { return kRowStep[direction] * p.width + kColStep[direction]; }

// Flood fill from the player, with pieces marked as seen so that they block like walls. The lowest
// square found names the whole area: two player squares in one area give the same number. Squares
// are not range checked, so walls must close the area.
int lowestReachable(const Puzzle& p) {
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(p.size()), 0);
    for (int sq : p.trash) seen[static_cast<std::size_t>(sq)] = 1;
    std::vector<int> todo{p.player};
    seen[static_cast<std::size_t>(p.player)] = 1;
    int lowest = p.player;
    while (!todo.empty()) {
        const int sq = todo.back();
        todo.pop_back();
        lowest = std::min(lowest, sq);
        for (int next : {sq - 1, sq + 1, sq - p.width, sq + p.width}) {
            const auto i = static_cast<std::size_t>(next);
            if (p.wall[i] || seen[i]) continue;
            seen[i] = 1;
            todo.push_back(next);
        }
    }
    return lowest;
}

SearchRequest watchRequest() {
    return {.mode = SearchMode::any,
            .maxSeconds = SolvabilityWatch::kCheckSeconds,
            .maxMemoryBytes = gameSearchMemory(kWatchSearchShare),
            .threads = spareSearchThreads()};
}

}  // namespace

SolvabilityWatch::SolvabilityWatch(GameSession& session, GameHost& host, SolverRuns& runs, AssistNotes& notes)
    : session_(session), host_(host), runs_(runs), notes_(notes) {}

// Pieces are sorted because they are interchangeable, and the area stands in for the player's
// exact square. Each number becomes two bytes, low first: pieces on 300 and 25 with lowest square
// 12 give 25 0, 44 1, 12 0.
SolvabilityWatch::Key SolvabilityWatch::keyOf(const Puzzle& puzzle) {
    std::vector<int> trash = puzzle.trash;
    std::sort(trash.begin(), trash.end());
    trash.push_back(lowestReachable(puzzle));
    Key key;
    for (int sq : trash) key.append({static_cast<char>(sq & 0xFF), static_cast<char>(sq >> 8 & 0xFF)});
    return key;
}

// Verdicts survive switching off and on, so positions of the same board already judged need no new
// search.
void SolvabilityWatch::setEnabled(bool on) {
    enabled_ = on;
    stamp_ = 0;
    current_.reset();
    winnableDepth_.reset();
    runs_.cancel(SearchLane::watch);
    if (session_.marks.lostShown()) {
        session_.marks.deadPieces.clear();
        session_.marks.boardLost = false;
        host_.invalidateBoard();
    }
    if (on) positionChanged();
}

void SolvabilityWatch::positionChanged() {
    if (!enabled_ || stamp_ == session_.positionStamp) return;
    stamp_ = session_.positionStamp;
    // Keys hold square numbers without walls or cans, so verdicts of one board mean nothing on
    // another and must go.
    if (generation_ != session_.boardGeneration) {
        generation_ = session_.boardGeneration;
        verdicts_.clear();
        current_.reset();
    }
    auto puzzle = puzzleFromBoard(session_.board);
    if (!puzzle) {
        current_.reset();
        runs_.cancel(SearchLane::watch);
        return;
    }
    Key key = keyOf(*puzzle);
    if (current_ && current_->key == key) {
        // The player's square is still updated, because findWinnable steps back through the
        // history from exactly there. A search under way goes on.
        current_->puzzle.player = puzzle->player;  // a walk: nothing that matters moved
        return;
    }
    runs_.cancel(SearchLane::watch);
    winnableDepth_.reset();
    if (session_.marks.lostShown()) {
        session_.marks.deadPieces.clear();
        session_.marks.boardLost = false;
        host_.invalidateBoard();
    }
    current_ = Position{*puzzle, key};
    const auto known = verdicts_.find(key);
    if (known == verdicts_.end()) {
        check(std::move(*puzzle), std::move(key));
    } else if (known->second == Verdict::lost) {
        showLost();
    }
}

void SolvabilityWatch::check(Puzzle puzzle, Key key) {
    // The callback carries its own copy of the key, so the result is filed under the position it
    // was started for even if play has moved on.
    runs_.start(SearchLane::watch, std::move(puzzle), watchRequest(),
                [this, key](const SolveResult& result) { judged(key, result); });
}

void SolvabilityWatch::judged(const Key& key, const SolveResult& result) {
    Verdict verdict = Verdict::unknown;
    if (result.status == SolveStatus::solved) verdict = Verdict::winnable;
    if (result.status == SolveStatus::unsolvable) verdict = Verdict::lost;
    // A stopped search says nothing about the position. Storing it as unknown would keep that
    // position from being searched again on this board.
    if (result.status == SolveStatus::limitReached && result.limit == SolveLimit::stopped) return;
    verdicts_[key] = verdict;
    if (!current_) return;
    if (key == current_->key) {
        if (verdict == Verdict::lost) showLost();
        if (verdict == Verdict::unknown) notes_.showNote(translatable("SolverNotes", "The watch could not tell within its limit whether this can still be won."));
        return;
    }
    // A check of an earlier position, on the way back to a winnable one.
    findWinnable();
}

void SolvabilityWatch::showLost() {
    const Puzzle& p = current_->puzzle;
    AssistMarks& marks = session_.marks;
    marks.deadPieces.clear();
    for (int sq : stuckPieces(p)) marks.deadPieces.push_back({p.rowOf(sq), p.colOf(sq)});
    // When no single piece can be named as stuck, the board as a whole is marked instead.
    marks.boardLost = marks.deadPieces.empty();
    notes_.showNote(translatable("SolverNotes", "This position can no longer be won. Ctrl+U goes back to the last winnable position."));
    host_.invalidateBoard();
    findWinnable();
}

void SolvabilityWatch::findWinnable() {
    winnableDepth_.reset();
    if (!current_) return;
    Puzzle p = current_->puzzle;
    std::vector<std::uint8_t> occupied(static_cast<std::size_t>(p.size()), 0);
    for (int sq : p.trash) occupied[static_cast<std::size_t>(sq)] = 1;
    const MoveHistory& history = session_.history;
    // Back move by move; the pieces and the area change only where a push is taken back, so
    // only there does a new position to judge begin.
    for (std::size_t depth = history.done(); depth > 0; --depth) {
        const MoveHistory::Move move = history.at(depth - 1);
        const int d = offsetOf(p, move.direction);
        // A push is undone by moving the piece back onto the player's square. At width 10, after a
        // push right that left the player on 34, the piece goes from 35 to 34 and the player to
        // 33.
        const int from = p.player - d;
        if (move.push) {
            occupied[static_cast<std::size_t>(p.player + d)] = 0;
            occupied[static_cast<std::size_t>(p.player)] = 1;
        }
        p.player = from;
        if (!move.push) continue;
        p.trash.clear();
        for (int sq = 0; sq < p.size(); ++sq) {
            if (occupied[static_cast<std::size_t>(sq)]) p.trash.push_back(sq);
        }
        Key key = keyOf(p);
        const auto known = verdicts_.find(key);
        if (known == verdicts_.end()) {
            check(p, std::move(key));
            return;
        }
        if (known->second == Verdict::winnable) {
            // Depth counts moves still made: if the ninth of 12 moves is the push to take back, 8
            // is stored and four undos follow.
            winnableDepth_ = depth - 1;
            return;
        }
    }
}

// Empty while the search is still running or when the position has changed since the last
// positionChanged, which differs from a stored unknown.
std::optional<SolvabilityWatch::Verdict> SolvabilityWatch::verdict() const {
    if (!current_ || stamp_ != session_.positionStamp) return std::nullopt;
    const auto known = verdicts_.find(current_->key);
    if (known == verdicts_.end()) return std::nullopt;
    return known->second;
}

bool SolvabilityWatch::canUndoToWinnable() const {
    // Walking inside the same area adds moves but keeps the stored depth valid; the last test
    // refuses when the player has already undone that far.
    return enabled_ && winnableDepth_ && stamp_ == session_.positionStamp && *winnableDepth_ < session_.history.done();
}

void SolvabilityWatch::undoToWinnable() {
    if (!canUndoToWinnable()) return;
    const std::size_t target = *winnableDepth_;
    // The target is a count in this board's history, so the undoing ends if the board is replaced
    // on the way. It is copied first because positionChanged can reset winnableDepth_.
    const std::uint32_t generation = session_.boardGeneration;
    while (session_.history.done() > target && session_.boardGeneration == generation) onUndo(session_, host_);
}
