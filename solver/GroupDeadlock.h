#pragma once

#include "solver/PushDistances.h"
#include "solver/Puzzle.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// A few pieces close together near walls, tried alone: every other piece taken off the board and
// a tiny search run to bring just these onto cans. Other pieces can only stand in the way, so a
// group that cannot be completed alone dooms the whole position. A search that runs out of its
// small budget proves nothing and the position stays. Results are kept per group and player area.
class GroupDeadlock {
public:
    static constexpr std::size_t kMostPieces = 4;

    GroupDeadlock(const Puzzle& puzzle, const PushDistances& distances);

    // `trash` marks every square holding trash, the pushed piece at `pushedTo`, the player
    // standing on `player`.
    bool deadlocked(const std::vector<std::uint8_t>& trash, int pushedTo, int player);

    // Groups searched so far (not answered from memory): what the budget is spent on.
    std::uint64_t searches() const { return searches_; }

private:
    // Pieces ascending, then the lowest square of the player's area; unused pieces 0.
    using State = std::array<std::uint16_t, kMostPieces + 1>;
    struct StateHash {
        std::size_t operator()(const State& s) const;
    };

    bool gather(const std::vector<std::uint8_t>& trash, int pushedTo);
    int flood(const State& s);
    bool solvable(State start, std::size_t pieces);

    const Puzzle& puzzle_;
    const PushDistances& distances_;
    std::vector<std::uint8_t> near_;          // a wall beside the square
    std::vector<std::uint8_t> piece_;         // the group's pieces during a search
    std::vector<std::uint32_t> seen_;         // flood stamps
    std::uint32_t stamp_ = 0;
    std::vector<int> queue_;
    std::vector<int> group_;
    std::unordered_map<State, bool, StateHash> known_;
    std::uint64_t searches_ = 0;
};
