#pragma once

#include "solver/Puzzle.h"
#include "solver/RankedCodec.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// A position as bits: every piece (ascending) and the player as the index of its square among the
// squares that are not wall, each in as few bits as that count needs. Six pieces and the player
// on a board of up to 512 open squares fit one 64-bit word. `ranked`: one word by rank where the
// fields would take more and the rank fits.
class PositionCodec {
public:
    explicit PositionCodec(const Puzzle& puzzle, bool ranked = false);

    std::size_t words() const { return words_; }
    // `trash` ascending squares, `pieces` of them.
    void encode(const std::uint16_t* trash, int player, std::uint64_t* key) const;
    // Fills `trash` (ascending) and returns the player's square.
    int decode(const std::uint64_t* key, std::uint16_t* trash) const;

private:
    void rankOnReach(const Puzzle& p);

    std::size_t pieces_, bits_, words_;
    std::vector<std::uint16_t> indexOf_;  // square -> open index
    std::vector<std::uint16_t> squareOf_;
    RankedCodec ranked_;
    bool useRank_ = false;
    mutable std::vector<std::uint16_t> indices_;
};

// Every position seen, each a key of `words` words and a fixed-size payload of `payloadBytes`
// (the record rounded up to whole words),
// found by hashing. A slot keeps half the key's hash beside the id, so most probes never touch a
// record. Records live in blocks that never move, so growing never copies them; only the
// slot array doubles (at 3/4 full, or fills on to 7/8 when doubling would pass the budget).
// Memory is counted as held.
class PositionTable {
public:
    static constexpr std::uint32_t kFull = 0xFFFFFFFF;

    PositionTable(std::size_t words, std::size_t payloadBytes, std::uint64_t maxBytes);

    std::size_t count() const { return count_; }
    std::size_t recordBytes() const { return recordBytes_; }
    std::uint64_t bytes() const;
    // The most held at once while the slots last grew (old and new together), then 0 until
    // they grow again: the caller adds what it held beside the table at the time.
    std::uint64_t takeGrowthPeak() { return std::exchange(growthPeak_, 0); }

    // The id of the key, adding it when new (`added` tells which); kFull when a new key would
    // take the table past its memory budget. `hash` is hash(key).
    std::uint32_t find(const std::uint64_t* key, std::uint64_t hash, bool& added);
    std::uint32_t find(const std::uint64_t* key, bool& added) { return find(key, hash(key), added); }
    std::uint64_t hash(const std::uint64_t* key) const;
    // No more than `most` keys are kept: a new one past them is refused as past the budget.
    void limitCount(std::uint64_t most) { maxCount_ = most; }
    void limitBytes(std::uint64_t most) { maxBytes_ = most; }
    // The id of a key already held, kFull when it is not.
    std::uint32_t lookup(const std::uint64_t* key) const { return lookup(key, hash(key)); }
    std::uint32_t lookup(const std::uint64_t* key, std::uint64_t hash) const;
    // Asks for the slot of a key about to be looked up, so several lookups wait for memory at once.
    void prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[(hash >> 32) & (slots_.size() - 1)]); }

    const std::uint64_t* key(std::uint32_t id) const {
        return reinterpret_cast<const std::uint64_t*>(record(id));
    }
    unsigned char* payload(std::uint32_t id) { return record(id) + words_ * 8; }
    const unsigned char* payload(std::uint32_t id) const { return record(id) + words_ * 8; }

private:
    static constexpr std::size_t kBlockRecords = 1 << 16;

    unsigned char* record(std::uint32_t id) const {
        return blocks_[id / kBlockRecords].get() + std::size_t{id % kBlockRecords} * recordBytes_;
    }
    bool grow();

    std::size_t words_, recordBytes_;
    std::uint64_t maxBytes_;
    std::uint64_t maxCount_ = kFull - 1;
    std::size_t count_ = 0;
    std::uint64_t growthPeak_ = 0;
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    std::vector<std::uint64_t> slots_;  // the key's hash above, id + 1 below; 0 free
};

// Fixed-layout fields read and written by copy, so records need no alignment.
template <typename T>
T loadField(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}
template <typename T>
void storeField(unsigned char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}
