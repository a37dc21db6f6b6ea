#include "solver/Portfolio.h"

#include "solver/GreedySearch.h"
#include "solver/SearchTally.h"
#include "solver/SearchOrder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace {

enum class Kind : std::uint8_t { byTurns, forward, backward };
enum class Home : std::uint8_t { own, none, cans, start };

struct Member {
    Kind kind = Kind::byTurns;
    Home home = Home::own;  // own: the direction's own order, the ranking unused
    SearchOrder::Ranking ranking = {};
};

// In the order they join as threads are added, each solving levels the ones before it miss:
// backwards, the deepest first among equals solved more of a hard collection alone than the
// pair by turns (36 of 90 against 34 in 10 s) and six the pair missed; the forward search with
// the most cans filled first and the plain backward search one or two more each.
constexpr Member kMembers[] = {
    {.kind = Kind::byTurns},
    {.kind = Kind::backward, .home = Home::start, .ranking = {.deepest = true}},
    {.kind = Kind::forward, .home = Home::cans, .ranking = {.homeFirst = true}},
    {.kind = Kind::backward, .home = Home::none},
};

// How often the caller's thread looks at the caller's stop flag and the members' counts.
constexpr auto kLook = std::chrono::milliseconds(20);

SearchOrder orderOf(const Puzzle& p, const Member& m) {
    std::vector<std::uint8_t> home(p.wall.size(), 0);
    if (m.home == Home::cans) home.assign(p.can.begin(), p.can.end());
    if (m.home == Home::start) {
        for (const int sq : p.trash) home[static_cast<std::size_t>(sq)] = 1;
    }
    if (m.home == Home::none) home.clear();
    return SearchOrder(std::move(home), m.ranking);
}

// Backwards needs as many cans as pieces and a player on floor: where it cannot start, the
// members that search backwards alone leave their share to the others.
bool searchesBackwards(const Puzzle& p) {
    const auto cans = static_cast<std::size_t>(std::count(p.can.begin(), p.can.end(), 1));
    return !p.trash.empty() && cans == p.trash.size() && !p.wall[static_cast<std::size_t>(p.player)];
}

// One member to its end. False in `usable` when its direction cannot search this level.
SolveResult runMember(const Puzzle& puzzle, const SolveLimits& limits, const Member& m, bool& usable) {
    usable = true;
    if (m.kind == Kind::byTurns) return solveAny(puzzle, limits);
    // A forward member ranks by its own order alone; the pair by turns already takes the cells.
    search::GreedySearch search(puzzle, limits, m.kind == Kind::backward, search::ForwardOrder::bound);
    if (m.home != Home::own) search.order(orderOf(puzzle, m));
    SolveResult result;
    if (!search.begin(result)) {
        usable = false;
        return result;
    }
    // The search looks at its limits and the stop flag at every expansion; between turns it tells
    // what it holds.
    constexpr std::uint64_t kSlice = 256;
    for (bool ended = false; !ended;) {
        ended = result.status == SolveStatus::limitReached || search.step(result, kSlice);
        if (limits.heldTold) limits.heldTold(search.heldNow(), search.takeHeldPeak());
    }
    return result;
}

// The most the members held at once: each one's peak in its turn beside what the others last
// told they held. Their peaks summed would count each one's growth of its slots, which seldom
// come at once.
class HeldTogether {
public:
    explicit HeldTogether(std::size_t members) : now_(members) {}
    void tell(std::size_t member, std::uint64_t now, std::uint64_t most) {
        now_[member].store(now, std::memory_order_relaxed);
        for (std::size_t k = 0; k < now_.size(); ++k) {
            if (k != member) most += now_[k].load(std::memory_order_relaxed);
        }
        std::uint64_t seen = most_.load(std::memory_order_relaxed);
        while (seen < most && !most_.compare_exchange_weak(seen, most, std::memory_order_relaxed)) {
        }
    }
    // A member that ended holds nothing any more.
    void leave(std::size_t member) { now_[member].store(0, std::memory_order_relaxed); }
    std::uint64_t most() const { return most_.load(std::memory_order_relaxed); }

private:
    std::vector<std::atomic<std::uint64_t>> now_;
    std::atomic<std::uint64_t> most_{0};
};

// What the members share with the caller's thread, under `mutex`.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<SolveResult> results;
    std::vector<SolveProgress> heard;  // each member's last report
    std::vector<bool> usable;
    std::vector<std::exception_ptr> failed;
    int finished = 0;
    int last = -1;    // the last member to end that could search the level
    int winner = -1;  // the first to end with a solution or a proof of none
};

}  // namespace

int portfolioMembers() { return static_cast<int>(std::size(kMembers)); }

SolveResult solvePortfolio(const Puzzle& puzzle, const SolveLimits& limits) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Member> members;
    for (const Member& m : kMembers) {
        if (static_cast<int>(members.size()) < limits.threads && (m.kind != Kind::backward || searchesBackwards(puzzle)))
            members.push_back(m);
    }
    const int n = static_cast<int>(members.size());
    const auto count = members.size();
    Shared shared;
    shared.results.resize(count);
    shared.heard.resize(count);
    shared.usable.assign(count, true);
    shared.failed.resize(count);
    std::vector<std::atomic<std::uint64_t>> kept(count);
    HeldTogether held(count);
    std::vector<SolveLimits> shares(count, limits);
    for (std::size_t k = 0; k < count; ++k) {
        SolveLimits& s = shares[k];
        s.threads = 1;
        s.maxMemoryBytes = limits.maxMemoryBytes / count;
        // Together never more positions than asked: what does not divide goes to the first.
        s.maxNodes = limits.maxNodes / count + (k == 0 ? limits.maxNodes % count : 0);
        s.positionsKept = &kept[k];
        s.heldTold = [&held, k](std::uint64_t now, std::uint64_t most) { held.tell(k, now, most); };
        s.progress = {};
        if (limits.progress) {
            s.progressSeconds = std::min(limits.progressSeconds, 0.25);
            s.progress = [&shared, k](const SolveProgress& p) {
                const std::lock_guard lock(shared.mutex);
                shared.heard[k] = p;
            };
        }
    }
    {
        std::vector<std::jthread> threads;
        threads.reserve(count);
        for (std::size_t k = 0; k < count; ++k) {
            threads.emplace_back([&, k](std::stop_token token) {
                // Asked to stop before it began, a member ends at its first look, as a lone search does.
                std::atomic<bool> stop{limits.stop && limits.stop->load(std::memory_order_relaxed)};
                const std::stop_callback onStop(token, [&stop] { stop.store(true, std::memory_order_relaxed); });
                SolveLimits own = shares[k];
                own.stop = &stop;
                SolveResult result;
                bool usable = false;
                std::exception_ptr failed;
                try {
                    result = runMember(puzzle, own, members[k], usable);
                } catch (...) {
                    failed = std::current_exception();
                }
                held.leave(k);
                const std::lock_guard lock(shared.mutex);
                shared.results[k] = std::move(result);
                shared.usable[k] = usable;
                shared.failed[k] = failed;
                ++shared.finished;
                if (usable) shared.last = static_cast<int>(k);
                if (usable && !failed && shared.winner < 0 && shared.results[k].status != SolveStatus::limitReached) {
                    shared.winner = static_cast<int>(k);
                }
                shared.changed.notify_all();
            });
        }
        double told = 0;
        std::unique_lock lock(shared.mutex);
        while (shared.winner < 0 && shared.finished < n) {
            shared.changed.wait_for(lock, kLook);
            if (limits.stop && limits.stop->load(std::memory_order_relaxed)) break;
            if (std::any_of(shared.failed.begin(), shared.failed.end(), [](const auto& f) { return f != nullptr; })) break;
            if (limits.positionsKept) {
                std::uint64_t sum = 0;
                for (const auto& k : kept) sum += k.load(std::memory_order_relaxed);
                limits.positionsKept->store(sum, std::memory_order_relaxed);
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const bool heardAny = std::any_of(shared.heard.begin(), shared.heard.end(),
                                              [](const SolveProgress& p) { return p.positions > 0; });
            if (!limits.progress || !heardAny || seconds - told < limits.progressSeconds) continue;
            told = seconds;
            const SolveProgress sum = summedProgress(shared.heard, seconds);
            // Told without the lock: the members go on reporting meanwhile.
            lock.unlock();
            limits.progress(sum);
            lock.lock();
        }
        lock.unlock();
        for (auto& t : threads) t.request_stop();
    }  // every member joined here
    for (const auto& f : shared.failed) {
        if (f) std::rethrow_exception(f);
    }
    const int chosen = shared.winner >= 0 ? shared.winner : std::max(shared.last, 0);
    SolveResult result = shared.results[static_cast<std::size_t>(chosen)];
    if (shared.winner < 0 && limits.stop && limits.stop->load(std::memory_order_relaxed)) {
        result.status = SolveStatus::limitReached;
        result.limit = SolveLimit::stopped;
    }
    result.expanded = result.generated = result.stored = result.peakBytes = 0;
    for (const SolveResult& r : shared.results) addCounts(result, r);
    if (held.most() > 0) result.peakBytes = held.most();
    if (limits.positionsKept) limits.positionsKept->store(result.stored, std::memory_order_relaxed);
    return result;
}
