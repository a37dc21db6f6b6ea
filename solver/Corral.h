#pragma once

#include "solver/PlayerWalk.h"
#include "solver/PushDistances.h"
#include "solver/Puzzle.h"

#include <cstdint>
#include <vector>

// Regions of floor the player cannot reach, fenced by trash and walls. While a fence stands,
// nothing inside it changes, so a solution that must open a region opens it with a push of a
// fence piece. When every push of a fence piece that could come before that goes into the
// region, and the player can make each of them now, that first push can be made first: the
// pushes of other pieces before it still work after it. Then only the fence's pushes need
// searching. A region that must be opened and has no such push leaves the position dead.
class CorralPruning {
public:
    CorralPruning(const Puzzle& puzzle, const PushDistances& distances);

    // `walk` has covered the player's whole area, `occupied` marks the squares of `trash`.
    // Picks the region whose fence has the fewest pushes; false when the position is dead.
    bool narrow(const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint8_t>& occupied,
                const PlayerWalk& walk);
    // Whether the pushes of piece `index` of the last `trash` are searched.
    bool keeps(std::size_t index) const { return !narrowed_ || chosen_[index] == chosenStamp_; }
    // The region chosen by the last narrow that returned true, if any: its fence (indices into
    // that `trash`) and its squares.
    bool narrowed() const { return narrowed_; }
    const std::vector<int>& chosenFence() const { return chosenFence_; }
    bool insideChosen(int sq) const {
        const auto i = static_cast<std::size_t>(sq);
        return labelled_[i] == stamp_ && chosenInside_[static_cast<std::size_t>(region_[i])];
    }

private:
    enum class Side : std::uint8_t { wall, fence, piece, reached, inside, other };
    struct Verdict {
        bool fenced = false;  // a region that must be opened and whose fence pushes only into it
        int pushes = 0;       // the fence's pushes the player can make now
    };

    void label(const std::vector<std::uint8_t>& occupied, const PlayerWalk& walk);
    Verdict judge(int region, const std::uint16_t* trash, const std::vector<std::uint8_t>& occupied,
                  const PlayerWalk& walk);
    Side side(int sq, const std::vector<std::uint8_t>& occupied, const PlayerWalk& walk) const;
    void collectFence();

    const Puzzle& p_;
    const PushDistances& distances_;
    int offsets_[4];
    std::vector<std::uint16_t> floor_;  // the squares that are not wall
    bool emptyCansMatter_;  // as many cans as pieces: an empty can must be filled
    bool narrowed_ = false;
    // The regions of the last call: each square's region where labelled_ holds the call's stamp,
    // each region's pieces beside it from regionStart_, whether it holds a can.
    std::vector<std::uint32_t> labelled_;
    std::vector<int> region_, regionStart_, regionFence_;
    std::vector<std::uint8_t> regionCan_;
    std::vector<std::uint16_t> queue_;
    std::uint32_t stamp_ = 0;
    std::vector<int> pieceAt_;  // the index into trash of the piece on each occupied square
    // The region being judged, the regions merged into it, its fence.
    std::vector<std::uint8_t> inside_, judged_;
    std::vector<std::uint32_t> fenceMark_;
    std::uint32_t fenceStamp_ = 0;
    std::vector<int> fence_;
    std::vector<std::uint32_t> chosen_;
    std::uint32_t chosenStamp_ = 0;
    std::vector<int> chosenFence_;
    std::vector<std::uint8_t> chosenInside_;
};
