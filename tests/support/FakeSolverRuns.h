#pragma once

#include "game/SolverRuns.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Searches that run when the test says so, on the test's thread: what a worker would deliver,
// without the worker.
class FakeSolverRuns : public SolverRuns {
public:
    struct Job {
        Puzzle puzzle;
        SearchRequest request;
        Done done;
    };

    void start(SearchLane lane, Puzzle puzzle, SearchRequest request, Done done) override {
        slot(lane) = Job{std::move(puzzle), request, std::move(done)};
        ++started;
    }
    void cancel(SearchLane lane) override {
        if (slot(lane)) ++cancelled;
        slot(lane).reset();
    }
    bool running(SearchLane lane) const override { return slot(lane).has_value(); }

    // Runs the lane's search to its end and delivers it; false when none waits.
    bool finish(SearchLane lane) {
        auto job = std::exchange(slot(lane), std::nullopt);
        if (!job) return false;
        if (nodesForTime != 0) {
            job->request.maxSeconds = 1e9;
            job->request.optimalSeconds = 1e9;
            job->request.maxNodes = nodesForTime;
        }
        job->done(runSearch(job->puzzle, job->request));
        return true;
    }
    // Delivers `result` as the lane's search's answer without running it.
    bool deliver(SearchLane lane, const SolveResult& result) {
        auto job = std::exchange(slot(lane), std::nullopt);
        if (!job) return false;
        job->done(result);
        return true;
    }
    // Until neither lane has a search waiting, each delivery may start the next.
    void finishAll() {
        while (finish(SearchLane::asked) || finish(SearchLane::watch)) {
        }
    }

    // The search waiting on the lane, as it was asked for; none when none waits.
    const Job* job(SearchLane lane) const { return slot(lane) ? &*slot(lane) : nullptr; }
    // The request of the lane's search waiting, if one does.
    const SearchRequest* request(SearchLane lane) const { return slot(lane) ? &slot(lane)->request : nullptr; }

    // Where not 0, searches stop after this many positions instead of at their time limit, so a
    // slow build gives the same answers.
    std::uint64_t nodesForTime = 0;
    int started = 0;
    int cancelled = 0;

private:
    std::optional<Job>& slot(SearchLane lane) { return lane == SearchLane::asked ? asked_ : watch_; }
    const std::optional<Job>& slot(SearchLane lane) const { return lane == SearchLane::asked ? asked_ : watch_; }
    std::optional<Job> asked_, watch_;
};

// Notes kept as text: the newest, empty once cleared.
class FakeNotes : public AssistNotes {
public:
    void showNote(const char* text) override { note = text; }
    void clearNote() override { note.clear(); }
    std::string note;
};
