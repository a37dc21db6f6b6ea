#include "solver/Corral.h"

#include <algorithm>

namespace {

// The next stamp of `marks`, the marks cleared when the stamps run out.
std::uint32_t nextStamp(std::uint32_t& stamp, std::vector<std::uint32_t>& marks) {
    if (++stamp == 0) {
        std::fill(marks.begin(), marks.end(), 0);
        stamp = 1;
    }
    return stamp;
}

}  // namespace

CorralPruning::CorralPruning(const Puzzle& p, const PushDistances& distances)
    : p_(p), distances_(distances), emptyCansMatter_(p.canCount() == static_cast<int>(p.trash.size())),
      labelled_(static_cast<std::size_t>(p.size()), 0), region_(labelled_.size(), 0),
      queue_(labelled_.size(), 0), pieceAt_(labelled_.size(), 0), fenceMark_(p.trash.size(), 0),
      chosen_(p.trash.size(), 0) {
    for (int dir = 0; dir < 4; ++dir) offsets_[dir] = directionOffset(p, dir);
    for (int sq = 0; sq < p.size(); ++sq)
        if (!p.wall[static_cast<std::size_t>(sq)]) floor_.push_back(static_cast<std::uint16_t>(sq));
}

void CorralPruning::label(const std::vector<std::uint8_t>& occupied, const PlayerWalk& walk) {
    const std::uint32_t stamp = nextStamp(stamp_, labelled_);
    regionStart_.clear();
    regionFence_.clear();
    regionCan_.clear();
    for (const std::uint16_t sq : floor_) {
        const auto i = static_cast<std::size_t>(sq);
        if (occupied[i] || labelled_[i] == stamp || walk.reached(sq)) continue;
        const int region = static_cast<int>(regionStart_.size());
        regionStart_.push_back(static_cast<int>(regionFence_.size()));
        regionCan_.push_back(0);
        // The pieces beside the region, each once.
        const std::uint32_t beside = nextStamp(fenceStamp_, fenceMark_);
        labelled_[i] = stamp;
        region_[i] = region;
        std::size_t head = 0, tail = 0;
        queue_[tail++] = static_cast<std::uint16_t>(sq);
        while (head < tail) {
            const int at = queue_[head++];
            regionCan_.back() |= p_.can[static_cast<std::size_t>(at)];
            for (int dir = 0; dir < 4; ++dir) {
                const auto n = static_cast<std::size_t>(at + offsets_[dir]);
                if (occupied[n]) {
                    const auto piece = static_cast<std::size_t>(pieceAt_[n]);
                    if (fenceMark_[piece] != beside) fenceMark_[piece] = beside, regionFence_.push_back(static_cast<int>(piece));
                }
                if (p_.wall[n] || occupied[n] || labelled_[n] == stamp) continue;
                labelled_[n] = stamp;
                region_[n] = region;
                queue_[tail++] = static_cast<std::uint16_t>(n);
            }
        }
    }
    regionStart_.push_back(static_cast<int>(regionFence_.size()));
}

CorralPruning::Side CorralPruning::side(int sq, const std::vector<std::uint8_t>& occupied, const PlayerWalk& walk) const {
    const auto i = static_cast<std::size_t>(sq);
    if (p_.wall[i]) return Side::wall;
    if (occupied[i]) return fenceMark_[static_cast<std::size_t>(pieceAt_[i])] == fenceStamp_ ? Side::fence : Side::piece;
    if (walk.reached(sq)) return Side::reached;
    return inside_[static_cast<std::size_t>(region_[i])] ? Side::inside : Side::other;
}

void CorralPruning::collectFence() {
    nextStamp(fenceStamp_, fenceMark_);
    fence_.clear();
    for (std::size_t r = 0; r < inside_.size(); ++r) {
        if (!inside_[r]) continue;
        for (int k = regionStart_[r]; k < regionStart_[r + 1]; ++k) {
            const int piece = regionFence_[static_cast<std::size_t>(k)];
            if (fenceMark_[static_cast<std::size_t>(piece)] == fenceStamp_) continue;
            fenceMark_[static_cast<std::size_t>(piece)] = fenceStamp_;
            fence_.push_back(piece);
        }
    }
}

CorralPruning::Verdict CorralPruning::judge(int region, const std::uint16_t* trash, const std::vector<std::uint8_t>& occupied,
                                            const PlayerWalk& walk) {
    inside_.assign(regionStart_.size() - 1, 0);
    inside_[static_cast<std::size_t>(region)] = 1;
    for (;;) {
        collectFence();
        Verdict v;
        bool merged = false, mustOpen = false;
        for (int piece : fence_) {
            const int at = trash[piece];
            mustOpen |= !p_.can[static_cast<std::size_t>(at)];
            for (int dir = 0; dir < 4; ++dir) {
                const int stand = at - offsets_[dir], to = at + offsets_[dir];
                const Side from = side(stand, occupied, walk), onto = side(to, occupied, walk);
                // Walls and the fence stay until the fence moves; the region is not the player's.
                if (from == Side::wall || from == Side::fence || from == Side::inside || onto == Side::wall ||
                    onto == Side::fence)
                    continue;
                // A push across into another region: the two are judged as one.
                if (from == Side::other || onto == Side::other) {
                    const int other = region_[static_cast<std::size_t>(from == Side::other ? stand : to)];
                    inside_[static_cast<std::size_t>(other)] = 1;
                    merged = true;
                    continue;
                }
                if (distances_.dead(to)) continue;
                // Out of the region, or in from a square the player may only reach later.
                // Merging more might still fence it, but rarely enough not to look.
                if (onto != Side::inside || from != Side::reached) return {};
                ++v.pushes;
            }
        }
        if (merged) continue;
        // Trash inside the region lies on the fence or behind more trash: the latter is not
        // looked at, which only keeps a region from being chosen.
        for (std::size_t r = 0; r < inside_.size() && emptyCansMatter_; ++r) mustOpen |= inside_[r] && regionCan_[r];
        v.fenced = mustOpen;
        return v;
    }
}

bool CorralPruning::narrow(const std::uint16_t* trash, std::size_t pieces, const std::vector<std::uint8_t>& occupied,
                           const PlayerWalk& walk) {
    narrowed_ = false;
    for (std::size_t k = 0; k < pieces; ++k) pieceAt_[trash[k]] = static_cast<int>(k);
    label(occupied, walk);
    const int regions = static_cast<int>(regionStart_.size()) - 1;
    if (regions == 0) return true;
    int best = -1;
    // A region judged with another is judged again alone only to the same end, or nearly.
    judged_.assign(static_cast<std::size_t>(regions), 0);
    for (int r = 0; r < regions; ++r) {
        if (judged_[static_cast<std::size_t>(r)]) continue;
        const Verdict v = judge(r, trash, occupied, walk);
        for (int k = 0; k < regions; ++k) judged_[static_cast<std::size_t>(k)] |= inside_[static_cast<std::size_t>(k)];
        if (!v.fenced || (best >= 0 && v.pushes >= best)) continue;
        best = v.pushes;
        nextStamp(chosenStamp_, chosen_);
        for (int piece : fence_) chosen_[static_cast<std::size_t>(piece)] = chosenStamp_;
        chosenFence_ = fence_;
        chosenInside_ = inside_;
        narrowed_ = true;
        if (best == 0) return false;
    }
    return true;
}
