#pragma once

#include "game/EditorChecks.h"
#include "game/EditorGrid.h"
#include "game/PlaybackClock.h"
#include "game/SolverRuns.h"

#include <cstdint>
#include <functional>
#include <string>

// The solver's word on the room being edited. Each edit restarts a short wait; when the maker
// pauses, two searches start off the UI thread side by side: the shortest solution (asked lane)
// and some solution fast (watch lane), so that "solvable" comes within a second where the proof
// of the shortest takes longer. The next edit cancels both, and an answer for a room that has
// changed since is dropped.
class EditorVerdict {
public:
    static constexpr std::uint32_t kQuietMs = 250;  // the pause after the last edit
    static constexpr double kShortestSeconds = 10;  // for the shortest solution
    static constexpr double kFastSeconds = 10;      // for some solution

    enum class State { notChecked, waiting, searching, provenSolvable, solvable, provenUnsolvable, undecided, tooBig };

    // `changed` is called whenever the state changes, on the rules' thread.
    EditorVerdict(SolverRuns& runs, PlaybackClock& clock, std::function<void()> changed);
    ~EditorVerdict();

    // After every edit: the room as it now is and its checks.
    void roomChanged(const EditorGrid& grid, const EditorChecks& checks);
    // Stops waiting and searching; the state becomes notChecked.
    void stop();

    State state() const { return state_; }
    // The solution found, when there is one (u d l r, capitals pushing).
    const std::string& solution() const { return solution_; }
    int moves() const { return moves_; }
    int pushes() const { return pushes_; }
    // Whether a search is still going: a solution found fast may yet be proven shortest.
    bool searching() const;
    // The state as the line under the board says it; empty for notChecked.
    std::string text() const;

private:
    void search();
    void shortest(std::uint64_t revision, const SolveResult& result);
    void fast(std::uint64_t revision, const SolveResult& result);
    // Stops the other search once the answer is final.
    void settle(State state);
    void become(State state);

    SolverRuns& runs_;
    PlaybackClock& clock_;
    std::function<void()> changed_;
    EditorGrid grid_;
    std::uint64_t revision_ = 0;
    State state_ = State::notChecked;
    std::string solution_;
    int moves_ = 0, pushes_ = 0;
    bool shortestGaveUp_ = false, fastGaveUp_ = false;
};
