#include "shell/assists/ThreadSolverRuns.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kSearchNice = 10;

std::size_t index(SearchLane lane) { return lane == SearchLane::asked ? 0 : 1; }

}  // namespace

ThreadSolverRuns::ThreadSolverRuns(QObject* parent) : QObject(parent) {}

ThreadSolverRuns::~ThreadSolverRuns() {
    for (auto& run : lanes_) {
        if (run) retire(std::move(run));
    }
    for (auto& run : stopping_) run->thread.join();
}

void ThreadSolverRuns::start(SearchLane lane, Puzzle puzzle, SearchRequest request, Done done) {
    cancel(lane);
    auto run = std::make_unique<Run>();
    run->id = nextId_++;
    run->started = std::chrono::steady_clock::now();
    run->done = std::move(done);
    request.stop = &run->stop;
    request.progress = &run->progress;
    Run* raw = run.get();
    // The run outlives its thread: it is joined before it is freed.
    run->thread = std::thread([this, raw, lane, puzzle = std::move(puzzle), request] {
        // Below the window on a busy machine; the search's own threads inherit it.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kSearchNice);
        const SolveResult result = runSearch(puzzle, request);
        const std::uint64_t id = raw->id;
        // Nothing of the run is touched after this: a sweep may join and free it from here on.
        raw->finished = true;
        QMetaObject::invokeMethod(
            this, [this, lane, id, result] { deliver(lane, id, result); }, Qt::QueuedConnection);
    });
    lanes_[index(lane)] = std::move(run);
    emit laneChanged(lane);
}

void ThreadSolverRuns::cancel(SearchLane lane) {
    sweep();
    auto& run = lanes_[index(lane)];
    if (!run) return;
    retire(std::move(run));
    emit laneChanged(lane);
}

bool ThreadSolverRuns::running(SearchLane lane) const { return lanes_[index(lane)] != nullptr; }

std::uint64_t ThreadSolverRuns::progress(SearchLane lane) const {
    const auto& run = lanes_[index(lane)];
    return run ? run->progress.load() : 0;
}

double ThreadSolverRuns::seconds(SearchLane lane) const {
    const auto& run = lanes_[index(lane)];
    return run ? std::chrono::duration<double>(std::chrono::steady_clock::now() - run->started).count() : 0;
}

bool ThreadSolverRuns::answered(SearchLane lane) const {
    const auto& run = lanes_[index(lane)];
    return run && run->finished.load();
}

std::size_t ThreadSolverRuns::threads() const {
    std::size_t n = stopping_.size();
    for (const auto& run : lanes_) n += run ? 1 : 0;
    return n;
}

void ThreadSolverRuns::deliver(SearchLane lane, std::uint64_t id, const SolveResult& result) {
    auto& run = lanes_[index(lane)];
    // An answer of a search cancelled since is dropped.
    if (!run || run->id != id) {
        sweep();
        return;
    }
    Done done = std::move(run->done);
    retire(std::move(run));
    sweep();
    emit laneChanged(lane);
    // Last: the answer may start the next search.
    if (done) done(result);
}

void ThreadSolverRuns::retire(std::unique_ptr<Run> run) {
    run->stop = true;
    run->done = nullptr;
    stopping_.push_back(std::move(run));
}

void ThreadSolverRuns::sweep() {
    std::erase_if(stopping_, [](std::unique_ptr<Run>& run) {
        if (!run->finished) return false;
        run->thread.join();  // past its last statement: returns at once
        return true;
    });
}
