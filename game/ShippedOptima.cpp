/*
 * Answers what the best solution of a built-in level costs from a constant table, with no search
 * at run time. A caller passes the level number together with the content key of the level it
 * really has, and both must match one entry before its figures are given out. The whole table can
 * also be had as a view, for code that goes through the entries itself. Nothing here changes after
 * the program starts, so calls need no order and share no mutable state.
 */
#include "game/ShippedOptima.h"

#include <array>

namespace {

// Measured by the solver's table run over the shipped drawings (resources/levels); a test holds
// this table to that one. The content key makes sure a level data file of other levels gets none.
constexpr std::array<ShippedOptimum, 50> kOptima{{
    {.level = 1, .content = 0xa6c62084a6f17b87ull, .moves = 5, .pushes = 3},
    {.level = 2, .content = 0x3f6f69d723a394d8ull, .moves = 20, .pushes = 5},
    {.level = 3, .content = 0x47a264f14337f1f9ull, .moves = 19, .pushes = 7},
    {.level = 4, .content = 0x936821b5723a11c0ull, .moves = 28, .pushes = 9},
    {.level = 5, .content = 0x09e88c43010a8fc9ull, .moves = 28, .pushes = 10},
    {.level = 6, .content = 0xa9b1e158125653d0ull, .moves = 29, .pushes = 7},
    {.level = 7, .content = 0xf3c5011b0938fe47ull, .moves = 30, .pushes = 6},
    {.level = 8, .content = 0xee774046ea595cc6ull, .moves = 31, .pushes = 7},
    {.level = 9, .content = 0x8a9cc6aabea47514ull, .moves = 31, .pushes = 9},
    {.level = 10, .content = 0x64ab687c63dc1f32ull, .moves = 34, .pushes = 8},
    {.level = 11, .content = 0x50510feab12d50b7ull, .moves = 35, .pushes = 13},
    {.level = 12, .content = 0x0fc22726f89b8174ull, .moves = 36, .pushes = 10},
    {.level = 13, .content = 0xc3196fd270aa6176ull, .moves = 44, .pushes = 15},
    {.level = 14, .content = 0xd7829bcd1dbb517dull, .moves = 48, .pushes = 15},
    {.level = 15, .content = 0x375806ddaf35d5f9ull, .moves = 52, .pushes = 16},
    {.level = 16, .content = 0xbc5fdfee9af02c38ull, .moves = 53, .pushes = 13},
    {.level = 17, .content = 0x17a96309a843eefaull, .moves = 55, .pushes = 25},
    {.level = 18, .content = 0x20210ad763f04f72ull, .moves = 56, .pushes = 17},
    {.level = 19, .content = 0x3e48b72ea259ba49ull, .moves = 57, .pushes = 14},
    {.level = 20, .content = 0xf57ea25f9bf828e5ull, .moves = 59, .pushes = 22},
    {.level = 21, .content = 0x1da9e6a7bcea985eull, .moves = 60, .pushes = 25},
    {.level = 22, .content = 0x84ab790fa80bb7c6ull, .moves = 61, .pushes = 20},
    {.level = 23, .content = 0x71e94c79521575b6ull, .moves = 62, .pushes = 22},
    {.level = 24, .content = 0x459dcd3faeae98d1ull, .moves = 63, .pushes = 41},
    {.level = 25, .content = 0xdb4f93c20776f0afull, .moves = 64, .pushes = 32},
    {.level = 26, .content = 0x367c2d0464cc8d37ull, .moves = 65, .pushes = 21},
    {.level = 27, .content = 0x0b31fc388382962full, .moves = 66, .pushes = 29},
    {.level = 28, .content = 0x103b3c9e2a5250e3ull, .moves = 67, .pushes = 15},
    {.level = 29, .content = 0xb0a345f6c040e339ull, .moves = 68, .pushes = 21},
    {.level = 30, .content = 0xc73f95d3bda11063ull, .moves = 69, .pushes = 25},
    {.level = 31, .content = 0xe5af8a91442fe788ull, .moves = 71, .pushes = 28},
    {.level = 32, .content = 0x7cb0b1a2ed69b4ddull, .moves = 72, .pushes = 21},
    {.level = 33, .content = 0x938d24b2c351ec24ull, .moves = 74, .pushes = 33},
    {.level = 34, .content = 0x43f00488dfb77a95ull, .moves = 76, .pushes = 32},
    {.level = 35, .content = 0x84837ab787023076ull, .moves = 79, .pushes = 27},
    {.level = 36, .content = 0xff5bf25ff3673c8aull, .moves = 80, .pushes = 30},
    {.level = 37, .content = 0x900baf0caa58b1c4ull, .moves = 82, .pushes = 28},
    {.level = 38, .content = 0x82ce67b2a3b3e180ull, .moves = 87, .pushes = 32},
    {.level = 39, .content = 0x61f4b3c73ae18543ull, .moves = 88, .pushes = 41},
    {.level = 40, .content = 0xd04a1e92672fa65dull, .moves = 90, .pushes = 23},
    {.level = 41, .content = 0xd4495227ac865e40ull, .moves = 144, .pushes = 64},
    {.level = 42, .content = 0xef3b6dbe040f6643ull, .moves = 236, .pushes = 97},
    {.level = 43, .content = 0x3f376b01d488666eull, .moves = 157, .pushes = 55},
    {.level = 44, .content = 0x29c539aacd9de472ull, .moves = 188, .pushes = 74},
    {.level = 45, .content = 0xbbbe6f62f8399c6cull, .moves = 229, .pushes = 88},
    {.level = 46, .content = 0x1960246af6c65e4eull, .moves = 214, .pushes = 79},
    {.level = 47, .content = 0x0eead8ad82c711c9ull, .moves = 137, .pushes = 57},
    {.level = 48, .content = 0x81f7f8dd4c846719ull, .moves = 161, .pushes = 57},
    {.level = 49, .content = 0xe25d8c463cffe40full, .moves = 184, .pushes = 66},
    {.level = 50, .content = 0x2133a5a8905dbcddull, .moves = 151, .pushes = 55},
}};

}  // namespace

// Goes through the table from the front and returns a copy of the entry that matches, so the
// caller keeps nothing tied to the table. Fifty entries are few enough for a plain scan, and the
// scan does not depend on their order or on the numbers being without gaps.
std::optional<ShippedOptimum> shippedOptimum(std::uint16_t level, std::uint64_t content) {
    for (const ShippedOptimum& optimum : kOptima) {
        // The number alone is not enough: level 1 with its own key gives 5 moves and 3 pushes,
        // while level 1 with the key of level 2 matches neither entry and runs to the end of the
        // table.
        if (optimum.level == level && optimum.content == content) return optimum;
    }
    // A number outside the table, such as 0 or 51, ends here too, so callers need no range check
    // first but must handle an empty result.
    return std::nullopt;
}

// The span points into the constant table, which lives as long as the program, so it may be kept.
// Entries stand in level order: index 0 is level 1 and index 49 is level 50.
std::span<const ShippedOptimum> shippedOptima() { return kOptima; }
