#include "solver/CellCycle.h"

#include <algorithm>

namespace {

// std heaps keep the greatest on top: the latest compares lowest.
bool lighterLast(const CellCycle::Entry& a, const CellCycle::Entry& b) {
    if (a.order != b.order) return a.order > b.order;
    return a.id < b.id;
}

// What the allocator takes for `entries` entries: a header, rounded to 16 bytes, 32 at least.
// Most cells hold a few, where that is several times the entries themselves.
std::uint64_t chunk(std::size_t entries) {
    if (entries == 0) return 0;
    return std::max<std::uint64_t>(32, (entries * sizeof(CellCycle::Entry) + 8 + 15) / 16 * 16);
}

constexpr std::uint32_t clamped(std::uint32_t value, int bits) {
    return std::min(value, (std::uint32_t{1} << bits) - 1);
}

}  // namespace

std::uint32_t CellCycle::orderOf(std::uint32_t weight, std::uint32_t bound, std::uint32_t pushes) {
    return clamped(bound + weight, 12) << 20 | clamped(bound, 10) << 10 | clamped(pushes, 10);
}

void CellCycle::add(std::uint32_t cell, const Entry& entry) {
    const auto [at, fresh] = index_.try_emplace(cell, static_cast<std::uint32_t>(cells_.size()));
    if (fresh) cells_.push_back({.key = cell, .heap = {}});
    auto& heap = cells_[at->second].heap;
    const std::size_t held = heap.capacity();
    heap.push_back(entry);
    heapBytes_ += chunk(heap.capacity()) - chunk(held);
    std::push_heap(heap.begin(), heap.end(), lighterLast);
    ++size_;
}

CellCycle::Entry CellCycle::take(std::uint32_t& cell) {
    while (cells_[next_].heap.empty()) next_ = (next_ + 1) % cells_.size();
    auto& heap = cells_[next_].heap;
    std::pop_heap(heap.begin(), heap.end(), lighterLast);
    const Entry e = heap.back();
    heap.pop_back();
    if (heap.empty()) {
        // The capacity goes with the count: a cleared vector would keep it, and the next time
        // the cell fills and empties it would be taken off a second time.
        heapBytes_ -= chunk(heap.capacity());
        std::vector<Entry>().swap(heap);
    }
    cell = cells_[next_].key;
    next_ = (next_ + 1) % cells_.size();
    --size_;
    return e;
}
