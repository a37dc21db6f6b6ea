#include "solver/PositionTable.h"

#include <algorithm>
#include <bit>

PositionCodec::PositionCodec(const Puzzle& p, bool ranked)
    : pieces_(p.trash.size()), bits_(1), words_(1), indexOf_(static_cast<std::size_t>(p.size()), 0), ranked_(0, 0),
      indices_(pieces_) {
    for (int sq = 0; sq < p.size(); ++sq) {
        if (p.wall[static_cast<std::size_t>(sq)]) continue;
        indexOf_[static_cast<std::size_t>(sq)] = static_cast<std::uint16_t>(squareOf_.size());
        squareOf_.push_back(static_cast<std::uint16_t>(sq));
    }
    // The player may start on a wall square; it then has an index of its own.
    if (p.player >= 0 && p.wall[static_cast<std::size_t>(p.player)]) {
        indexOf_[static_cast<std::size_t>(p.player)] = static_cast<std::uint16_t>(squareOf_.size());
        squareOf_.push_back(static_cast<std::uint16_t>(p.player));
    }
    bits_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::bit_width(squareOf_.size())));
    words_ = ((pieces_ + 1) * bits_ + 63) / 64;
    if (ranked && words_ > 1 && p.player >= 0) rankOnReach(p);
}

// Pushes keep every piece where the player can walk, pieces taken for floor, so a rank needs
// only those squares: a drawing's background beyond the walls, however big, counts for nothing.
// A piece out of reach never moves and keeps its own square.
void PositionCodec::rankOnReach(const Puzzle& p) {
    std::vector<std::uint16_t> indexOf(indexOf_.size(), 0), squareOf;
    std::vector<std::uint8_t> seen(indexOf_.size(), 0);
    auto add = [&](int sq) {
        if (seen[static_cast<std::size_t>(sq)]) return;
        seen[static_cast<std::size_t>(sq)] = 1;
        squareOf.push_back(static_cast<std::uint16_t>(sq));
    };
    add(p.player);
    for (std::size_t at = 0; at < squareOf.size(); ++at) {
        for (int dir = 0; dir < 4; ++dir) {
            const int next = squareOf[at] + directionOffset(p, dir);
            if (!p.wall[static_cast<std::size_t>(next)]) add(next);
        }
    }
    for (int sq : p.trash) add(sq);
    std::sort(squareOf.begin(), squareOf.end());
    for (std::size_t k = 0; k < squareOf.size(); ++k) indexOf[squareOf[k]] = static_cast<std::uint16_t>(k);
    ranked_ = RankedCodec(squareOf.size(), pieces_);
    if (!ranked_.fits()) return;
    useRank_ = true;
    words_ = 1;
    indexOf_.swap(indexOf);
    squareOf_.swap(squareOf);
}

void PositionCodec::encode(const std::uint16_t* trash, int player, std::uint64_t* key) const {
    if (useRank_) {
        for (std::size_t k = 0; k < pieces_; ++k) indices_[k] = indexOf_[trash[k]];
        key[0] = ranked_.encode(indices_.data(), indexOf_[static_cast<std::size_t>(player)]);
        return;
    }
    std::fill(key, key + words_, 0);
    std::size_t at = 0;
    auto put = [&](std::uint64_t value) {
        const std::size_t word = at / 64, shift = at % 64;
        key[word] |= value << shift;
        if (shift + bits_ > 64) key[word + 1] |= value >> (64 - shift);
        at += bits_;
    };
    for (std::size_t k = 0; k < pieces_; ++k) put(indexOf_[trash[k]]);
    put(indexOf_[static_cast<std::size_t>(player)]);
}

int PositionCodec::decode(const std::uint64_t* key, std::uint16_t* trash) const {
    if (useRank_) {
        const std::uint16_t player = ranked_.decode(key[0], trash);
        for (std::size_t k = 0; k < pieces_; ++k) trash[k] = squareOf_[trash[k]];
        return squareOf_[player];
    }
    const std::uint64_t mask = (std::uint64_t{1} << bits_) - 1;
    std::size_t at = 0;
    auto get = [&] {
        const std::size_t word = at / 64, shift = at % 64;
        std::uint64_t value = key[word] >> shift;
        if (shift + bits_ > 64) value |= key[word + 1] << (64 - shift);
        at += bits_;
        return squareOf_[static_cast<std::size_t>(value & mask)];
    };
    for (std::size_t k = 0; k < pieces_; ++k) trash[k] = get();
    return get();
}

PositionTable::PositionTable(std::size_t words, std::size_t payloadBytes, std::uint64_t maxBytes)
    // Whole words, so every key is aligned.
    : words_(words), recordBytes_((words * 8 + payloadBytes + 7) / 8 * 8), maxBytes_(maxBytes), slots_(1 << 12, 0) {}

std::uint64_t PositionTable::bytes() const {
    // The last block is taken as far as its records go, by whole pages: the system gives it
    // pages as they are first written, and the rest of it is never touched.
    constexpr std::uint64_t kPage = 4096;
    const std::uint64_t last = count_ % kBlockRecords * recordBytes_;
    return std::uint64_t{count_ / kBlockRecords} * kBlockRecords * recordBytes_ + (last + kPage - 1) / kPage * kPage +
           slots_.size() * sizeof(std::uint64_t);
}

std::uint64_t PositionTable::hash(const std::uint64_t* key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t k = 0; k < words_; ++k) {
        h = (h ^ key[k]) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h * 0xC4CEB9FE1A85EC53ull;
}

bool PositionTable::grow() {
    // Old and new slots are held at once while the keys move over.
    const std::uint64_t both = bytes() + slots_.size() * 2 * sizeof(std::uint64_t);
    if (both > maxBytes_) return false;
    growthPeak_ = std::max(growthPeak_, both);
    std::vector<std::uint64_t> bigger(slots_.size() * 2, 0);
    const std::size_t mask = bigger.size() - 1;
    for (std::uint64_t slot : slots_) {
        if (slot == 0) continue;
        std::size_t i = static_cast<std::size_t>(slot >> 32) & mask;
        while (bigger[i] != 0) i = (i + 1) & mask;
        bigger[i] = slot;
    }
    slots_.swap(bigger);
    return true;
}

std::uint32_t PositionTable::find(const std::uint64_t* key, std::uint64_t hash, bool& added) {
    added = false;
    // When it cannot grow, the slots fill on to 7/8, where probes grow long: then the table is
    // full for new keys, yet known ones are still found.
    const bool roomy = 4 * (count_ + 1) <= 3 * slots_.size() || grow() || 8 * (count_ + 1) <= 7 * slots_.size();
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> 32;
    std::size_t i = static_cast<std::size_t>(tag) & mask;
    for (std::uint64_t slot; (slot = slots_[i]) != 0; i = (i + 1) & mask) {
        if (slot >> 32 != tag) continue;
        const auto id = static_cast<std::uint32_t>(slot) - 1;
        const std::uint64_t* known = this->key(id);
        if (known[0] == key[0] && std::equal(key + 1, key + words_, known + 1)) return id;
    }
    if (!roomy || count_ >= maxCount_ || count_ >= kFull - 1) return kFull;
    if (count_ % kBlockRecords == 0) {
        if (bytes() + kBlockRecords * recordBytes_ > maxBytes_) return kFull;
        blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(kBlockRecords * recordBytes_));
    }
    const auto id = static_cast<std::uint32_t>(count_++);
    std::memcpy(record(id), key, words_ * 8);
    slots_[i] = tag << 32 | (id + 1);
    added = true;
    return id;
}

std::uint32_t PositionTable::lookup(const std::uint64_t* key, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> 32;
    for (std::size_t i = static_cast<std::size_t>(tag) & mask; slots_[i] != 0; i = (i + 1) & mask) {
        if (slots_[i] >> 32 != tag) continue;
        const auto id = static_cast<std::uint32_t>(slots_[i]) - 1;
        if (std::equal(key, key + words_, this->key(id))) return id;
    }
    return kFull;
}
