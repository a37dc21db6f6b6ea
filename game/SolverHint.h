#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/MovePlayback.h"
#include "game/SolverRuns.h"

#include <cstdint>
#include <string>

// The help the player asks for: a hint (the next push of a solution, shown, then made when asked
// again) and a solution shown move by move. Searches run through `runs` on the asked lane; any
// change of the position cancels them and takes the marks away.
class SolverHint {
public:
    // What the searches may take: the shortest first, then some solution, within the whole.
    static constexpr double kShortestSeconds = 10;
    static constexpr double kWholeSeconds = 30;

    SolverHint(GameSession& session, GameHost& host, SolverRuns& runs, AssistNotes& notes, MovePlayback& playback);

    // Shows the next push; asked again while it shows, makes the walk and the push.
    void hint();
    // Plays a solution from here, one move every interval, each an ordinary move.
    void showSolution();
    // After anything that may have changed the position; nothing when it did not.
    void positionChanged();
    // Stops a search in progress, as the progress box's Cancel does.
    void cancel();
    bool searching() const { return runs_.running(SearchLane::asked); }

private:
    enum class Purpose { hint, solution };
    void ask(Purpose purpose);
    void answer(Purpose purpose, const SolveResult& result);
    void showHint(const std::string& solution, bool shortest);
    void takeHint();

    GameSession& session_;
    GameHost& host_;
    SolverRuns& runs_;
    AssistNotes& notes_;
    MovePlayback& playback_;
    std::uint64_t stamp_ = 0;  // the position the search or the marks belong to
    std::string hintMoves_;    // the walk and the push the marks show
};
