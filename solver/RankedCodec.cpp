#include "solver/RankedCodec.h"

#include <bit>

RankedCodec::RankedCodec(std::size_t squares, std::size_t pieces) : squares_(squares), pieces_(pieces) {
    playerBits_ = static_cast<std::size_t>(std::bit_width(squares));
    // Every rank is below squares over pieces; it must leave the player's bits free.
    // A product that would pass 64 bits on the way counts as too big, the rank never tried.
    if (pieces == 0 || squares < pieces || playerBits_ >= 64) return;
    std::uint64_t sets = 1;
    for (std::size_t k = 0; k < pieces; ++k) {
        if (sets > ~std::uint64_t{0} / (squares - k)) return;
        sets = sets * (squares - k) / (k + 1);
    }
    if (static_cast<std::size_t>(std::bit_width(sets - 1)) + playerBits_ > 64) return;
    fits_ = true;
    // Entries past 64 bits saturate; none of them is read, as every n over k that encoding or
    // decoding reads is at most the rank it works on.
    choose_.assign((pieces + 1) * (squares + 1), 0);
    for (std::size_t n = 0; n <= squares; ++n) {
        choose_[n] = 1;
        for (std::size_t k = 1; k <= pieces && k <= n; ++k) {
            const std::uint64_t a = choose(n - 1, k - 1), b = choose(n - 1, k);
            choose_[k * (squares + 1) + n] = a > ~b ? ~std::uint64_t{0} : a + b;
        }
    }
}

std::uint64_t RankedCodec::encode(const std::uint16_t* indices, std::uint16_t player) const {
    std::uint64_t rank = 0;
    for (std::size_t k = 0; k < pieces_; ++k) rank += choose(indices[k], k + 1);
    return rank << playerBits_ | player;
}

std::uint16_t RankedCodec::decode(std::uint64_t key, std::uint16_t* indices) const {
    std::uint64_t rank = key >> playerBits_;
    // The highest piece first: the largest n whose n over k the rank still holds.
    std::size_t n = squares_;
    for (std::size_t k = pieces_; k > 0; --k) {
        do --n;
        while (choose(n, k) > rank);
        indices[k - 1] = static_cast<std::uint16_t>(n);
        rank -= choose(n, k);
    }
    return static_cast<std::uint16_t>(key & ((std::uint64_t{1} << playerBits_) - 1));
}
