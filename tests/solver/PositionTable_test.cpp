#include "solver/PositionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

// An open room of `rows` × `columns` floor squares with `pieces` pieces in it.
Puzzle room(int rows, int columns, int pieces) {
    std::vector<std::uint16_t> words(static_cast<std::size_t>(rows * columns), 0);
    words[0] = 0x10;
    for (int k = 1; k <= pieces; ++k) words[static_cast<std::size_t>(k)] = 0x0C;
    return *puzzleFromWords(rows, columns, words);
}

TEST(PositionTable, KeysGiveBackEveryPositionAcrossWordEdges) {
    // 9 bits a square: the pieces straddle the 64-bit word edges.
    const Puzzle p = room(20, 20, 13);
    const PositionCodec codec(p);
    ASSERT_EQ(codec.words(), 2u);
    std::mt19937 random(5);
    std::vector<int> open;
    for (int sq = 0; sq < p.size(); ++sq)
        if (!p.wall[static_cast<std::size_t>(sq)]) open.push_back(sq);
    for (int round = 0; round < 200; ++round) {
        std::shuffle(open.begin(), open.end(), random);
        std::vector<std::uint16_t> trash(open.begin(), open.begin() + 13), back(13);
        std::sort(trash.begin(), trash.end());
        std::vector<std::uint64_t> key(codec.words());
        codec.encode(trash.data(), open[13], key.data());
        EXPECT_EQ(codec.decode(key.data(), back.data()), open[13]);
        EXPECT_EQ(back, trash);
    }
}

TEST(PositionTable, FindsWhatItKeptAndStopsAtItsBudget) {
    PositionTable table(1, 4, 64 << 20);
    std::set<std::uint32_t> ids;
    bool added = false;
    for (std::uint64_t k = 0; k < 200'000; ++k) {
        const std::uint64_t key = k * 0x9E3779B97F4A7C15ull;
        const std::uint32_t id = table.find(&key, added);
        ASSERT_TRUE(added);
        storeField<std::uint32_t>(table.payload(id), static_cast<std::uint32_t>(k));
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200'000u);
    for (std::uint64_t k = 0; k < 200'000; k += 997) {
        const std::uint64_t key = k * 0x9E3779B97F4A7C15ull;
        const std::uint32_t id = table.find(&key, added);
        EXPECT_FALSE(added);
        EXPECT_EQ(loadField<std::uint32_t>(table.payload(id)), k);
    }
    // A budget of 4 MB holds some, then refuses new keys yet still finds the old ones.
    PositionTable small(1, 4, 4 << 20);
    std::uint64_t key = 0;
    while (small.find(&key, added) != PositionTable::kFull) ++key;
    EXPECT_GT(key, 10'000u);
    EXPECT_LE(small.bytes(), 4u << 20);
    const std::uint64_t first = 0;
    EXPECT_EQ(small.find(&first, added), 0u);
}

TEST(PositionTable, KeysGiveBackEveryPositionWhenTheyFillWholeWords) {
    // 144 open squares take 8 bits each: seven pieces and the player fill one word exactly,
    // eight pieces fill it and put the player alone in the next. Ranked, ten pieces take 56
    // bits; 400 squares and 13 pieces, or 144 and 20, fit no word as a rank: fields as before.
    struct Case {
        int rows, columns, pieces;
        bool ranked;
        std::size_t words;
    };
    const Case cases[] = {
        {12, 12, 7, false, 1}, {12, 12, 8, false, 2}, {12, 12, 15, false, 2}, {12, 12, 10, true, 1},
        {12, 12, 7, true, 1},  {20, 20, 13, true, 2}, {12, 12, 20, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        SCOPED_TRACE(c.ranked ? "ranked" : "fields");
        const Puzzle p = room(c.rows, c.columns, c.pieces);
        const PositionCodec codec(p, c.ranked);
        ASSERT_EQ(codec.words(), c.words);
        const auto pieces = static_cast<std::size_t>(c.pieces);
        std::vector<int> open;
        for (int sq = 0; sq < p.size(); ++sq)
            if (!p.wall[static_cast<std::size_t>(sq)]) open.push_back(sq);
        // The highest squares first: every bit of every field set; then the lowest.
        std::vector<int> order(open.rbegin(), open.rend());
        std::mt19937 random(7);
        std::set<std::vector<std::uint64_t>> keys;
        std::set<std::pair<std::vector<std::uint16_t>, int>> positions;
        for (int round = 0; round < 100; ++round) {
            if (round == 1) order.assign(open.begin(), open.end());
            if (round > 1) std::shuffle(order.begin(), order.end(), random);
            std::vector<std::uint16_t> trash(order.begin(), order.begin() + c.pieces), back(pieces);
            std::sort(trash.begin(), trash.end());
            // One word more than the key, set, so a field that spills past its words shows.
            std::vector<std::uint64_t> key(codec.words() + 1, ~std::uint64_t{0});
            codec.encode(trash.data(), order[pieces], key.data());
            ASSERT_EQ(key.back(), ~std::uint64_t{0}) << "nothing written past the key";
            EXPECT_EQ(codec.decode(key.data(), back.data()), order[pieces]);
            EXPECT_EQ(back, trash);
            keys.insert(std::vector<std::uint64_t>(key.begin(), key.end() - 1));
            positions.insert({trash, order[pieces]});
        }
        EXPECT_EQ(keys.size(), positions.size()) << "distinct positions, distinct keys";
    }
}

TEST(PositionTable, RanksNumberEverySetOfPiecesDenselyAndGiveItBack) {
    // Eight squares, three pieces: the 56 sets take the ranks 0 to 55, the player beside them.
    const RankedCodec codec(8, 3);
    ASSERT_TRUE(codec.fits());
    std::set<std::uint64_t> ranks;
    for (std::uint16_t a = 0; a < 8; ++a)
        for (std::uint16_t b = a + 1; b < 8; ++b)
            for (std::uint16_t c = b + 1; c < 8; ++c) {
                const std::uint16_t set[3] = {a, b, c};
                const std::uint64_t key = codec.encode(set, c);
                ranks.insert(key >> 4);
                std::uint16_t back[3] = {};
                EXPECT_EQ(codec.decode(key, back), c);
                EXPECT_EQ(std::vector<std::uint16_t>(back, back + 3), std::vector<std::uint16_t>(set, set + 3));
            }
    EXPECT_EQ(ranks.size(), 56u);
    EXPECT_EQ(*ranks.rbegin(), 55u);
    // 400 squares over 13 pieces need 80 bits: no rank then.
    EXPECT_FALSE(RankedCodec(400, 13).fits());
    EXPECT_FALSE(RankedCodec(3, 4).fits());
}

}  // namespace
