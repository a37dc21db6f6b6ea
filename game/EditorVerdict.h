#pragma once

#include "game/EditorChecks.h"
#include "game/EditorGrid.h"
#include "game/PlaybackClock.h"
#include "game/SolverRuns.h"

#include <cstdint>
#include <functional>
#include <string>

// The solver's word on the room being edited. Each edit restarts a short wait; when the maker
// pauses, a search starts off the UI thread; the next edit cancels it, and an answer for a room
// that has changed since is dropped.
class EditorVerdict {
public:
    static constexpr std::uint32_t kQuietMs = 250;  // the pause after the last edit
    static constexpr double kShortestSeconds = 4;   // for the shortest solution
    static constexpr double kWholeSeconds = 10;     // both searches together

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
    // The state as the line under the board says it; empty for notChecked.
    std::string text() const;

private:
    void search();
    void answer(std::uint64_t revision, const SolveResult& result);
    void become(State state);

    SolverRuns& runs_;
    PlaybackClock& clock_;
    std::function<void()> changed_;
    EditorGrid grid_;
    std::uint64_t revision_ = 0;
    State state_ = State::notChecked;
    std::string solution_;
    int moves_ = 0, pushes_ = 0;
};
