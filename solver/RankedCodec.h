#pragma once

#include <cstdint>
#include <vector>

// A set of pieces as its rank among all sets of as many squares (the combinatorial number
// system), the player's index beside it in the low bits. Ten pieces in a room of 150 squares
// take 58 bits this way against 88 as one field per square, so a position fits one word.
class RankedCodec {
public:
    // `squares` indices for pieces and the player, `pieces` pieces. Use only when fits().
    RankedCodec(std::size_t squares, std::size_t pieces);

    bool fits() const { return fits_; }
    // `indices` ascending, `pieces` of them, each below `squares`.
    std::uint64_t encode(const std::uint16_t* indices, std::uint16_t player) const;
    // Fills `indices` ascending and returns the player's index.
    std::uint16_t decode(std::uint64_t key, std::uint16_t* indices) const;

private:
    std::uint64_t choose(std::size_t n, std::size_t k) const { return choose_[k * (squares_ + 1) + n]; }

    std::size_t squares_, pieces_, playerBits_ = 0;
    bool fits_ = false;
    std::vector<std::uint64_t> choose_;  // n over k at k · (squares + 1) + n, k up to pieces
};
