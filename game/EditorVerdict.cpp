/*
 * Takes a room from edit to answer: roomChanged cancels old work and sets the wait, search starts
 * two solver runs, and their callbacks weigh one result against the other until settle ends both.
 * revision_ ties each answer to the room it was asked for. The two gave-up flags remember a run
 * that hit its limits, so undecided comes only once both have. The clock and the runs are held by
 * reference and must outlive this object, whose destructor still calls them.
 */
#include "game/EditorVerdict.h"

#include "core/text/Localised.h"

#include <utility>

namespace {

SearchRequest shortestRequest() {
    return {.mode = SearchMode::optimal, .maxSeconds = EditorVerdict::kShortestSeconds,
            .optimalSeconds = EditorVerdict::kShortestSeconds, .maxMemoryBytes = kDefaultSearchMemory, .threads = 1};
}

SearchRequest fastRequest() {
    return {.mode = SearchMode::any, .maxSeconds = EditorVerdict::kFastSeconds, .maxMemoryBytes = kDefaultSearchMemory,
            .threads = spareSearchThreads()};
}

void cancelBoth(SolverRuns& runs) {
    runs.cancel(SearchLane::asked);
    runs.cancel(SearchLane::watch);
}

}  // namespace

EditorVerdict::EditorVerdict(SolverRuns& runs, PlaybackClock& clock, std::function<void()> changed)
    : runs_(runs), clock_(clock), changed_(std::move(changed)) {}

EditorVerdict::~EditorVerdict() {
    // The callbacks capture this, so the wait and both searches are cancelled before the object
    // goes.
    clock_.cancel();
    cancelBoth(runs_);
}

void EditorVerdict::become(State state) {
    // Set before the call, so a listener that asks for state() or text() gets the new one.
    state_ = state;
    if (changed_) changed_();
}

void EditorVerdict::stop() {
    // A result already on its way carries the old number and is dropped.
    ++revision_;
    clock_.cancel();
    cancelBoth(runs_);
    solution_.clear();
    become(State::notChecked);
}

void EditorVerdict::roomChanged(const EditorGrid& grid, const EditorChecks& checks) {
    ++revision_;
    clock_.cancel();
    cancelBoth(runs_);
    solution_.clear();
    moves_ = pushes_ = 0;
    shortestGaveUp_ = fastGaveUp_ = false;
    if (!checks.playable()) {
        become(State::notChecked);
        return;
    }
    if (!solverTakes(grid)) {
        become(State::tooBig);
        return;
    }
    grid_ = grid;
    // Edits 100 ms apart keep putting the search off; it starts 250 ms after the last one.
    clock_.callAfter(kQuietMs, [this] { search(); });
    become(State::waiting);
}

void EditorVerdict::search() {
    std::optional<Puzzle> puzzle = puzzleFromGrid(grid_);
    if (!puzzle) {
        become(State::tooBig);
        return;
    }
    const std::uint64_t revision = revision_;
    runs_.start(SearchLane::asked, *puzzle, shortestRequest(),
                [this, revision](const SolveResult& result) { shortest(revision, result); });
    // The puzzle is moved only into the second run, as the first needs it whole.
    runs_.start(SearchLane::watch, std::move(*puzzle), fastRequest(),
                [this, revision](const SolveResult& result) { fast(revision, result); });
    become(State::searching);
}

bool EditorVerdict::searching() const { return runs_.running(SearchLane::asked) || runs_.running(SearchLane::watch); }

void EditorVerdict::settle(State state) {
    cancelBoth(runs_);
    become(state);
}

void EditorVerdict::shortest(std::uint64_t revision, const SolveResult& result) {
    if (revision != revision_) return;  // for a room edited since; its search was cancelled too late
    switch (result.status) {
        case SolveStatus::solved:
            solution_ = result.solution;
            moves_ = result.moves;
            pushes_ = result.pushes;
            settle(State::provenSolvable);
            return;
        case SolveStatus::unsolvable: settle(State::provenUnsolvable); return;
        case SolveStatus::limitReached:
            shortestGaveUp_ = true;
            // A fast solution found earlier now stands as the last word. If the fast run has not
            // answered yet, the state is left alone and its answer decides.
            if (state_ == State::solvable) settle(State::solvable);
            else if (fastGaveUp_) settle(State::undecided);
            return;
    }
}

void EditorVerdict::fast(std::uint64_t revision, const SolveResult& result) {
    // A proof from the other run is final, so a late answer for the same room must not replace it.
    if (revision != revision_ || state_ == State::provenSolvable || state_ == State::provenUnsolvable) return;
    switch (result.status) {
        case SolveStatus::solved:
            solution_ = result.solution;
            moves_ = result.moves;
            // No push count is kept for this solution; text() names only its moves.
            pushes_ = 0;
            // The shortest may still be proven; while its search runs, this stands.
            if (shortestGaveUp_) settle(State::solvable);
            else become(State::solvable);
            return;
        case SolveStatus::unsolvable: settle(State::provenUnsolvable); return;
        case SolveStatus::limitReached:
            // While the shortest search still runs, the state stays as it is and that search
            // decides.
            fastGaveUp_ = true;
            if (shortestGaveUp_) settle(State::undecided);
            return;
    }
}

std::string EditorVerdict::text() const {
    switch (state_) {
        case State::notChecked: return {};
        case State::waiting:
        case State::searching: return localised("EditorVerdict", "The solver is looking at the level...");
        case State::provenSolvable:
            return formatted(localisedFormat("EditorVerdict", "Proven solvable: %d moves, %d pushes (optimal)."), moves_, pushes_);
        case State::solvable:
            return formatted(localisedFormat("EditorVerdict", "Solvable: a solution of %d moves found (not proven shortest)."), moves_);
        case State::provenUnsolvable: return localised("EditorVerdict", "Proven unsolvable.");
        case State::undecided: return localised("EditorVerdict", "Undecided within the limits.");
        case State::tooBig: return localised("EditorVerdict", "Too big for the solver.");
    }
    return {};
}
