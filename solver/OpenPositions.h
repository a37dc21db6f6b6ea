#pragma once

#include "solver/CellCycle.h"
#include "solver/FeatureSpace.h"
#include "solver/PackingOrder.h"
#include "solver/PositionTable.h"
#include "solver/SearchOrder.h"

#include <cstdint>
#include <map>
#include <vector>

namespace search {

// How the forward search takes its open positions: by the bound alone (greedy best-first), by
// cells of alike positions in turns (the feature-space search, FESS), or by turns between the
// two. Backwards always by the bound.
enum class ForwardOrder : std::uint8_t { bound, cells, both };

// The open list of the fast search. By the bound, positions wait in buckets of SearchOrder's
// priority; by cells, in a CellCycle of FeatureSpace's cells, each cell's lightest first by the
// bound plus the weight of the way there: a push that was not advised (see
// FeatureSpace::advised) weighs one. With both orders a position waits in each and is taken
// from whichever's turn it is; the search skips it the second time, as it is expanded already.
//
// The weight is kept in the position's record in `table`, at byte `weightAt` of its payload.
class OpenPositions {
public:
    OpenPositions(PositionTable& table, std::size_t weightAt, const Puzzle& p, const PackingOrder& packing,
                  ForwardOrder order, bool backward);

    // Before the first add: an order of the bound's buckets other than the direction's own.
    void order(SearchOrder order) { order_ = std::move(order); }
    bool weighed() const { return cycling_; }
    bool empty() const { return buckets_.empty() && cycle_.empty(); }
    // `trash` ascending; `cell` the child's cell when already known, kNoCell to measure it.
    static constexpr std::uint32_t kNoCell = 0xFFFFFFFF;
    void add(std::uint32_t id, std::uint32_t bound, std::uint32_t pushes, const std::uint16_t* trash,
             std::size_t pieces, std::uint32_t cell = kNoCell);
    // The next position to expand. Not empty.
    std::uint32_t take();
    // The position taken is being expanded: its cell is measured when the turn did not tell it,
    // and its children's cells are then found from it.
    void expanding(const std::uint16_t* trash, std::size_t pieces);
    // The cell of a child of the position being expanded, its piece pushed from `from` to `to`.
    std::uint32_t childCell(const std::uint16_t* trash, std::size_t pieces, int from, int to) {
        return features_.childCell(trash, pieces, from, to);
    }
    std::uint64_t bytes() const { return bucketBytes_ + buckets_.size() * 64 + cycle_.bytes(); }

private:
    PositionTable& table_;
    std::size_t weightAt_;
    bool greedy_ = true, cycling_ = false;  // which orders take part
    SearchOrder order_;
    std::map<std::uint64_t, std::vector<std::uint32_t>> buckets_;
    std::uint64_t bucketBytes_ = 0;
    FeatureSpace features_;
    CellCycle cycle_;
    std::uint32_t cell_ = 0, weight_ = 0;  // of the position being expanded
    bool cellKnown_ = false;
    std::uint64_t turn_ = 0;
};

}  // namespace search
