#include "core/rules/MoveHistory.h"

#include <new>

namespace {

// Enough for any ordinary game without a single reallocation.
constexpr std::size_t kFirstCapacity = 4096;
// Storage beyond this is given back when the history is cleared.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 20;

}  // namespace

void MoveHistory::clear() {
    if (moves_.capacity() > kKeptCapacity) std::vector<std::uint8_t>().swap(moves_);
    moves_.clear();
    done_ = 0;
    // Reserved here, at a load, so that the moves of an ordinary game allocate nothing.
    try {
        moves_.reserve(kFirstCapacity);
    } catch (const std::bad_alloc&) {
        // The first move that needs the room tries again.
    }
}

void MoveHistory::record(Move move) {
    moves_.resize(done_);
    const auto byte = static_cast<std::uint8_t>((move.direction & 3u) | (move.push ? 4u : 0u) |
                                                (move.facingBefore & 7u) << 3);
    try {
        moves_.push_back(byte);
        ++done_;
    } catch (const std::bad_alloc&) {
        std::vector<std::uint8_t>().swap(moves_);
        done_ = 0;
    }
}
