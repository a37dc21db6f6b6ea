#include "game/EditorVerdict.h"

#include "core/text/Localised.h"

#include <utility>

namespace {

SearchRequest verdictRequest() {
    return {.mode = SearchMode::optimalThenAny,
            .maxSeconds = EditorVerdict::kWholeSeconds,
            .optimalSeconds = EditorVerdict::kShortestSeconds,
            .maxMemoryBytes = kDefaultSearchMemory,
            .threads = spareSearchThreads()};
}

}  // namespace

EditorVerdict::EditorVerdict(SolverRuns& runs, PlaybackClock& clock, std::function<void()> changed)
    : runs_(runs), clock_(clock), changed_(std::move(changed)) {}

EditorVerdict::~EditorVerdict() {
    clock_.cancel();
    runs_.cancel(SearchLane::asked);
}

void EditorVerdict::become(State state) {
    state_ = state;
    if (changed_) changed_();
}

void EditorVerdict::stop() {
    ++revision_;
    clock_.cancel();
    runs_.cancel(SearchLane::asked);
    solution_.clear();
    become(State::notChecked);
}

void EditorVerdict::roomChanged(const EditorGrid& grid, const EditorChecks& checks) {
    ++revision_;
    clock_.cancel();
    runs_.cancel(SearchLane::asked);
    solution_.clear();
    moves_ = pushes_ = 0;
    if (!checks.playable()) {
        become(State::notChecked);
        return;
    }
    if (!solverTakes(grid)) {
        become(State::tooBig);
        return;
    }
    grid_ = grid;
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
    runs_.start(SearchLane::asked, std::move(*puzzle), verdictRequest(),
                [this, revision](const SolveResult& result) { answer(revision, result); });
    become(State::searching);
}

void EditorVerdict::answer(std::uint64_t revision, const SolveResult& result) {
    if (revision != revision_) return;  // for a room edited since; its search was cancelled too late
    switch (result.status) {
        case SolveStatus::solved:
            solution_ = result.solution;
            moves_ = result.moves;
            pushes_ = result.pushes;
            become(result.optimal ? State::provenSolvable : State::solvable);
            return;
        case SolveStatus::unsolvable: become(State::provenUnsolvable); return;
        case SolveStatus::limitReached: become(State::undecided); return;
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
