#pragma once

#include <cstdint>
#include <map>
#include <vector>

// Positions waiting for the search, by estimate: the lowest first, and among equals the last
// added. An estimate is a pair, high (moves) and low (pushes) half of 64 bits; it keeps a row
// per high half and a bucket per low half in that row, found by index. Estimates rarely fall
// below the lowest taken so far, so rows and buckets behind the lowest are given back. The few
// estimates far above the rest wait in a map, so a wild one costs no run of empty rows.
class OpenList {
public:
    bool empty() const { return size_ == 0; }
    void add(std::uint64_t estimate, std::uint32_t id);
    // The lowest estimate. Not empty.
    std::uint64_t lowest();
    std::uint32_t pop();
    // Held by the rows and buckets.
    std::uint64_t bytes() const;

private:
    struct Row {
        std::uint32_t base = 0;   // low half of buckets[0]
        std::size_t first = 0;    // no bucket before it holds anything
        std::size_t size = 0;
        std::vector<std::vector<std::uint32_t>> buckets;
    };

    static constexpr std::uint64_t kMaxRows = 1 << 16;
    bool fromFar();  // the lowest is in far_

    std::vector<Row> rows_;
    std::map<std::uint64_t, std::vector<std::uint32_t>> far_;
    std::uint32_t base_ = 0;  // high half of rows_[0]
    std::size_t first_ = 0;   // no row before it holds anything
    std::size_t size_ = 0;
    std::uint64_t bucketBytes_ = 0;  // capacity of buckets and of rows' bucket tables
};
