/*
 * Holds the open positions in priority buckets, in a cycle of cells, or in both at once. After
 * take(), the caller has to call expanding() before it adds children, since their weights and
 * cells are derived from the cell and weight of the position taken.
 */
#include "solver/OpenPositions.h"

#include <algorithm>

namespace search {

namespace {

// What the allocator takes for a bucket of `ids`: a header, rounded to 16 bytes, 32 at least.
std::uint64_t chunk(std::size_t ids) {
    // One id needs 12 bytes and counts as 32; eight need 40 and count as 48.
    if (ids == 0) return 0;
    return std::max<std::uint64_t>(32, (ids * sizeof(std::uint32_t) + 8 + 15) / 16 * 16);
}

}  // namespace

OpenPositions::OpenPositions(PositionTable& table, std::size_t weightAt, const Puzzle& p,
                             const PackingOrder& packing, ForwardOrder order, bool backward)
    : table_(table), weightAt_(weightAt) {
    if (backward) return;
    greedy_ = order != ForwardOrder::cells;
    cycling_ = order != ForwardOrder::bound;
    if (cycling_) features_ = FeatureSpace(p, packing);
}

void OpenPositions::add(std::uint32_t id, std::uint32_t bound, std::uint32_t pushes, const std::uint16_t* trash,
                        std::size_t pieces, std::uint32_t cell) {
    if (greedy_) {
        auto& bucket = buckets_[order_.priority(bound, pushes, trash, pieces)];
        // Counted as the bucket grows, exactly what it gives back when it empties.
        const std::size_t before = bucket.capacity();
        bucket.push_back(id);
        bucketBytes_ += chunk(bucket.capacity()) - chunk(before);
    }
    if (!cycling_) return;
    if (cell == kNoCell) cell = features_.cellOf(trash, pieces);
    // A child inherits the weight of the position being expanded, plus one unless its cell is
    // advised from there. With no such cell known, as for the first position added, the one is
    // charged.
    const std::uint32_t weight = weight_ + (cellKnown_ && FeatureSpace::advised(cell_, cell) ? 0 : 1);
    storeField<std::uint32_t>(table_.payload(id) + weightAt_, weight);
    cycle_.add(cell, {.order = CellCycle::orderOf(weight, bound, pushes), .id = id});
}

std::uint32_t OpenPositions::take() {
    // The turn advances only while both orders hold something; the first such turn goes to the
    // buckets.
    if (cycling_ && !cycle_.empty() && (!greedy_ || buckets_.empty() || (turn_++ & 1))) {
        const CellCycle::Entry e = cycle_.take(cell_);
        weight_ = loadField<std::uint32_t>(table_.payload(e.id) + weightAt_);
        cellKnown_ = true;
        return e.id;
    }
    // The map is sorted, so this is the lowest priority, and the id added last leaves first.
    auto bucket = buckets_.begin();
    const std::uint32_t id = bucket->second.back();
    bucket->second.pop_back();
    if (bucket->second.empty()) {
        bucketBytes_ -= chunk(bucket->second.capacity());
        buckets_.erase(bucket);
    }
    // A bucket does not tell the cell, so expanding() must measure it.
    cellKnown_ = false;
    if (cycling_) weight_ = loadField<std::uint32_t>(table_.payload(id) + weightAt_);
    return id;
}

void OpenPositions::expanding(const std::uint16_t* trash, std::size_t pieces) {
    if (!cycling_) return;
    if (!cellKnown_) cell_ = features_.cellOf(trash, pieces), cellKnown_ = true;
    features_.expanding(trash, pieces);
}

}  // namespace search
