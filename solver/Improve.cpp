#include "solver/Improve.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

struct Position {
    std::vector<std::uint8_t> trash;  // by square
    int player = 0;
};

struct Push {
    int from;  // the piece's square before the push
    int dir;
};

int directionOf(char step) {
    const char* at = std::find(kDirectionLetters, kDirectionLetters + 4, static_cast<char>(step | 0x20));
    return at == kDirectionLetters + 4 ? -1 : static_cast<int>(at - kDirectionLetters);
}

Position startOf(const Puzzle& p) {
    Position pos{std::vector<std::uint8_t>(static_cast<std::size_t>(p.size()), 0), p.player};
    for (int sq : p.trash) pos.trash[static_cast<std::size_t>(sq)] = 1;
    return pos;
}

// One step by the rules; false when it is not legal or its letter says otherwise about pushing.
bool stepOnce(const Puzzle& p, Position& pos, char step, std::vector<Push>* pushes) {
    const int dir = directionOf(step);
    if (dir < 0) return false;
    const int d = directionOffset(p, dir), to = pos.player + d;
    if (to < 0 || to >= p.size() || p.wall[static_cast<std::size_t>(to)]) return false;
    const bool push = pos.trash[static_cast<std::size_t>(to)] != 0;
    if (push != (step >= 'A' && step <= 'Z')) return false;
    if (push) {
        const int beyond = to + d;
        if (beyond < 0 || beyond >= p.size() || p.wall[static_cast<std::size_t>(beyond)] ||
            pos.trash[static_cast<std::size_t>(beyond)])
            return false;
        pos.trash[static_cast<std::size_t>(to)] = 0;
        pos.trash[static_cast<std::size_t>(beyond)] = 1;
        if (pushes) pushes->push_back({to, dir});
    }
    pos.player = to;
    return true;
}

bool done(const Puzzle& p, const Position& pos) {
    for (std::size_t sq = 0; sq < pos.trash.size(); ++sq) {
        if (pos.trash[sq] && !p.can[sq]) return false;
    }
    return true;
}

// The pushes of a legal sequence of steps from `pos`, which it leaves where they end.
std::optional<std::vector<Push>> pushesOf(const Puzzle& p, Position& pos, const std::string& steps) {
    std::vector<Push> pushes;
    for (char step : steps) {
        if (!stepOnce(p, pos, step, &pushes)) return std::nullopt;
    }
    return pushes;
}

// Steps for the pushes from `pos`, each walk a shortest one; nothing when a stand is out of reach.
std::optional<std::string> spell(const Puzzle& p, Position pos, const std::vector<Push>& pushes) {
    std::string out;
    std::vector<int> from(static_cast<std::size_t>(p.size()));
    std::vector<int> queue;
    for (const Push& push : pushes) {
        const int d = directionOffset(p, push.dir), stand = push.from - d;
        std::fill(from.begin(), from.end(), -1);
        queue.assign(1, pos.player);
        from[static_cast<std::size_t>(pos.player)] = pos.player;
        for (std::size_t head = 0; head < queue.size() && from[static_cast<std::size_t>(stand)] < 0; ++head) {
            for (int k = 0; k < 4; ++k) {
                const int n = queue[head] + directionOffset(p, k);
                const auto i = static_cast<std::size_t>(n);
                if (p.wall[i] || pos.trash[i] || from[i] >= 0) continue;
                from[i] = queue[head];
                queue.push_back(n);
            }
        }
        if (from[static_cast<std::size_t>(stand)] < 0) return std::nullopt;
        std::string walk;
        for (int sq = stand; sq != pos.player; sq = from[static_cast<std::size_t>(sq)]) {
            const int step = sq - from[static_cast<std::size_t>(sq)];
            for (int k = 0; k < 4; ++k) {
                if (directionOffset(p, k) == step) walk += kDirectionLetters[k];
            }
        }
        out.append(walk.rbegin(), walk.rend());
        pos.player = stand;
        out += static_cast<char>(kDirectionLetters[push.dir] - 'a' + 'A');
        if (!stepOnce(p, pos, out.back(), nullptr)) return std::nullopt;
    }
    return out;
}

// Pushes [first, last) of `pushes` from `pos`, the player set on each stand (the walks left out).
bool pushAll(const Puzzle& p, Position& pos, const std::vector<Push>& pushes, std::size_t first, std::size_t last) {
    for (std::size_t k = first; k < last; ++k) {
        pos.player = pushes[k].from - directionOffset(p, pushes[k].dir);
        if (!stepOnce(p, pos, static_cast<char>(kDirectionLetters[pushes[k].dir] - 'a' + 'A'), nullptr)) return false;
    }
    return true;
}

}  // namespace

bool solves(const Puzzle& p, const std::string& solution) {
    Position pos = startOf(p);
    for (char step : solution) {
        if (!stepOnce(p, pos, step, nullptr)) return false;
    }
    return done(p, pos);
}

std::optional<std::string> improveSolution(const Puzzle& p, const std::string& solution, ImproveLimits limits) {
    if (!solves(p, solution)) return std::nullopt;
    Position pos = startOf(p);
    std::vector<Push> pushes = *pushesOf(p, pos, solution);
    std::string best = spell(p, startOf(p), pushes).value_or(solution);
    if (best.size() > solution.size()) best = solution;
    const auto started = std::chrono::steady_clock::now();
    auto left = [&] {
        return limits.maxSeconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::size_t windows = 0;
    double reportedAt = 0;
    auto tell = [&] {
        const double now = limits.maxSeconds - left();
        if (!limits.report || now - reportedAt < 1) return;
        reportedAt = now;
        limits.report({.seconds = now, .windows = windows, .moves = best.size()});
    };
    // Windows grow while they find nothing: a longer window can reorder more.
    std::size_t window = static_cast<std::size_t>(std::max(limits.window, 2));
    for (bool better = true; left() > 0; window = better ? window : window * 2) {
        if (!better && window / 2 >= pushes.size()) break;
        better = false;
        for (std::size_t i = 0; i < pushes.size() && left() > 0; i += window / 2) {
            const std::size_t j = std::min(pushes.size(), i + window);
            // The position before push i and the squares the pieces hold after push j - 1.
            Position at = startOf(p);
            bool legal = pushAll(p, at, pushes, 0, i);
            Position after = at;
            legal = legal && pushAll(p, after, pushes, i, j);
            if (!legal) break;
            Puzzle part = p;
            part.player = at.player;
            part.trash.clear();
            for (int sq = 0; sq < p.size(); ++sq) {
                const auto s = static_cast<std::size_t>(sq);
                if (at.trash[s]) part.trash.push_back(sq);
                part.can[s] = after.trash[s];
            }
            const SolveResult r = solve(part, SolveLimits{.maxNodes = limits.maxNodesPerWindow,
                                                          .maxSeconds = std::max(0.0, left()),
                                                          .maxMemoryBytes = 512ull << 20,
                                                          .progress = [&](const SolveProgress&) { tell(); }});
            ++windows;
            tell();
            if (r.status != SolveStatus::solved) continue;
            Position from = at;
            const auto middle = pushesOf(p, from, r.solution);
            if (!middle) continue;
            std::vector<Push> tried(pushes.begin(), pushes.begin() + static_cast<std::ptrdiff_t>(i));
            tried.insert(tried.end(), middle->begin(), middle->end());
            tried.insert(tried.end(), pushes.begin() + static_cast<std::ptrdiff_t>(j), pushes.end());
            const auto spelled = spell(p, startOf(p), tried);
            if (!spelled || spelled->size() >= best.size() || !solves(p, *spelled)) continue;
            best = *spelled;
            pushes = std::move(tried);
            better = true;
        }
    }
    return best;
}
