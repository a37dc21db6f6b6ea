#pragma once

#include "solver/Puzzle.h"
#include "solver/Solver.h"
#include "solver/SolverRun.h"

#include <functional>

// Two searches may run at once, one each: what the player asked for, and the watch's check.
enum class SearchLane { asked, watch };

// Runs searches away from the rules' thread. The shell implements it with worker threads; tests
// run the searches when they choose. Every call, and every `done`, happens on the rules' thread.
class SolverRuns {
public:
    using Done = std::function<void(const SolveResult&)>;
    virtual ~SolverRuns() = default;
    // Starts a search of `puzzle` as `request` asks (its stop flag and progress are the runner's),
    // after stopping the lane's search still running. Returns at once; `done` comes later.
    virtual void start(SearchLane lane, Puzzle puzzle, SearchRequest request, Done done) = 0;
    // Stops the lane's search; its `done` never comes. Returns at once.
    virtual void cancel(SearchLane lane) = 0;
    virtual bool running(SearchLane lane) const = 0;
};

// Short lines the help shows beside the board, gone with the next move.
class AssistNotes {
public:
    virtual ~AssistNotes() = default;
    virtual void showNote(const char* text) = 0;
    virtual void clearNote() = 0;
};
