#include "solver/OpenList.h"

#include <algorithm>

void OpenList::add(std::uint64_t estimate, std::uint32_t id) {
    const auto high = static_cast<std::uint32_t>(estimate >> 32), low = static_cast<std::uint32_t>(estimate);
    if (rows_.empty()) base_ = high, first_ = 0;
    if (high < base_) {
        if (base_ - high + rows_.size() > kMaxRows) {
            auto& bucket = far_[estimate];
            if (bucket.size() == bucket.capacity()) bucketBytes_ += std::max<std::size_t>(bucket.capacity(), 4) * 4;
            bucket.push_back(id);
            ++size_;
            return;
        }
        rows_.insert(rows_.begin(), base_ - high, Row{});
        first_ += base_ - high;
        base_ = high;
    }
    const std::size_t at = high - base_;
    if (at >= kMaxRows) {
        auto& bucket = far_[estimate];
        if (bucket.size() == bucket.capacity()) bucketBytes_ += std::max<std::size_t>(bucket.capacity(), 4) * 4;
        bucket.push_back(id);
        ++size_;
        return;
    }
    if (at >= rows_.size()) rows_.resize(at + 1);
    Row& row = rows_[at];
    if (row.buckets.empty()) row.base = low, row.first = 0;
    if (low < row.base) {
        const std::size_t before = row.buckets.capacity();
        row.buckets.insert(row.buckets.begin(), row.base - low, {});
        bucketBytes_ += (row.buckets.capacity() - before) * sizeof(row.buckets[0]);
        row.first += row.base - low;
        row.base = low;
    }
    const std::size_t b = low - row.base;
    if (b >= row.buckets.size()) {
        const std::size_t before = row.buckets.capacity();
        row.buckets.resize(b + 1);
        bucketBytes_ += (row.buckets.capacity() - before) * sizeof(row.buckets[0]);
    }
    auto& bucket = row.buckets[b];
    if (bucket.size() == bucket.capacity()) bucketBytes_ += std::max<std::size_t>(bucket.capacity(), 4) * 4;
    bucket.push_back(id);
    ++row.size;
    ++size_;
    if (at < first_) first_ = at;
    if (b < row.first) row.first = b;
}

bool OpenList::fromFar() {
    // Rows left empty behind the lowest are given back.
    while (first_ < rows_.size() && rows_[first_].size == 0) {
        Row& row = rows_[first_];
        for (const auto& bucket : row.buckets) bucketBytes_ -= bucket.capacity() * 4;
        bucketBytes_ -= row.buckets.capacity() * sizeof(row.buckets[0]);
        row = Row{};
        ++first_;
    }
    if (far_.empty()) return false;
    if (first_ == rows_.size()) return true;
    const Row& row = rows_[first_];
    std::size_t b = row.first;
    while (row.buckets[b].empty()) ++b;
    const std::uint64_t near = (std::uint64_t{base_ + static_cast<std::uint32_t>(first_)} << 32) | (row.base + b);
    return far_.begin()->first < near;
}

std::uint64_t OpenList::lowest() {
    if (fromFar()) return far_.begin()->first;
    Row& row = rows_[first_];
    while (row.buckets[row.first].empty()) ++row.first;
    return (std::uint64_t{base_ + static_cast<std::uint32_t>(first_)} << 32) | (row.base + row.first);
}

std::uint32_t OpenList::pop() {
    --size_;
    if (fromFar()) {
        auto bucket = far_.begin();
        const std::uint32_t id = bucket->second.back();
        bucket->second.pop_back();
        if (bucket->second.empty()) {
            bucketBytes_ -= bucket->second.capacity() * 4;
            far_.erase(bucket);
        }
        return id;
    }
    Row& row = rows_[first_];
    while (row.buckets[row.first].empty()) ++row.first;
    auto& bucket = row.buckets[row.first];
    const std::uint32_t id = bucket.back();
    bucket.pop_back();
    --row.size;
    if (bucket.empty()) {
        bucketBytes_ -= bucket.capacity() * 4;
        std::vector<std::uint32_t>().swap(bucket);
    }
    return id;
}

std::uint64_t OpenList::bytes() const {
    return bucketBytes_ + rows_.capacity() * sizeof(Row) + far_.size() * 64;
}
