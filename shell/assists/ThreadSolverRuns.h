#pragma once

#include "game/SolverRuns.h"

#include <QObject>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// Each search on a thread of its own; its answer comes back through the event loop. A cancelled
// search is told to stop and left to end on its own (within a few hundred positions): the UI
// thread never waits for it, except when this object goes at the end of the run.
class ThreadSolverRuns : public QObject, public SolverRuns {
    Q_OBJECT
public:
    explicit ThreadSolverRuns(QObject* parent = nullptr);
    ~ThreadSolverRuns() override;  // stops every search and joins its thread

    void start(SearchLane lane, Puzzle puzzle, SearchRequest request, Done done) override;
    void cancel(SearchLane lane) override;
    bool running(SearchLane lane) const override;

    // Positions kept so far by the lane's search, and how long it has run; 0 while none runs.
    std::uint64_t progress(SearchLane lane) const;
    double seconds(SearchLane lane) const;
    // The lane's search has its answer, not yet delivered by the event loop.
    bool answered(SearchLane lane) const;
    // Threads not yet joined, running or stopping: lets tests see none is left behind.
    std::size_t threads() const;

signals:
    // A search of the lane began or ended (answered or cancelled).
    void laneChanged(SearchLane lane);

private:
    struct Run {
        std::uint64_t id = 0;
        std::atomic<bool> stop{false};
        std::atomic<bool> finished{false};
        std::atomic<std::uint64_t> progress{0};
        std::chrono::steady_clock::time_point started;
        Done done;
        std::thread thread;
    };
    void deliver(SearchLane lane, std::uint64_t id, const SolveResult& result);
    void retire(std::unique_ptr<Run> run);
    void sweep();

    std::array<std::unique_ptr<Run>, 2> lanes_;
    std::vector<std::unique_ptr<Run>> stopping_;
    std::uint64_t nextId_ = 1;
};
