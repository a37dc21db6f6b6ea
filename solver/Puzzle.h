#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most squares a board may have, its frame of wall included: the search keeps squares in
// 16 bits. Readers refuse bigger boards before allocating anything their size.
constexpr std::size_t kMaxPuzzleSquares = 0xFFFF;

// A level as the solver sees it: the board framed by one ring of wall (so every step stays
// inside), cans, trash and the player. Squares are indices into a grid `width` wide.
struct Puzzle {
    int rows = 0;     // of the level, without the frame
    int columns = 0;
    int width = 0;    // columns + 2
    std::vector<std::uint8_t> wall;  // 1 where neither player nor trash may enter
    std::vector<std::uint8_t> can;
    std::vector<int> trash;          // ascending squares
    int player = -1;
    bool trashStuckOffCan = false;   // trash inside a wall and off a can: never complete

    int square(int row, int col) const { return (row + 1) * width + (col + 1); }
    int rowOf(int sq) const { return sq / width - 1; }
    int colOf(int sq) const { return sq % width - 1; }
    int size() const { return static_cast<int>(wall.size()); }
    int canCount() const;
};

// The four directions as the solution string spells them: u d l r, in this order.
constexpr char kDirectionLetters[4] = {'u', 'd', 'l', 'r'};
inline int directionOffset(const Puzzle& p, int dir) {
    constexpr int dr[4] = {-1, 1, 0, 0};
    constexpr int dc[4] = {0, 0, -1, 1};
    return dr[dir] * p.width + dc[dir];
}

// A level given as cell words of the level data file, rows × columns, row-major. Background
// that is not wall is floor, as in the game. Fails without a square of the figure.
std::optional<Puzzle> puzzleFromWords(int rows, int columns, const std::vector<std::uint16_t>& words,
                                      std::string* error = nullptr);

// Our drawing letters (X T C F M B, P = player on a can, anything else floor), one row a line.
std::optional<Puzzle> puzzleFromDrawingRows(const std::vector<std::string>& rows, std::string* error = nullptr);

enum class TextFormat { detect, sbx, plain, drawing };

// A text level file: ".SBX" (first line "rows cols"), a collection in the genre's plain format
// (# $ . * @ +) or its XML format (read by the game's collection readers, level `level` of it,
// from 1), or one of our drawings. `detect` picks by markup, the first line and the letters used.
std::optional<Puzzle> parsePuzzleText(std::string_view text, TextFormat format, std::string* error = nullptr,
                                      std::size_t level = 1);

// The level drawn back in our letters (no frame), one row a line.
std::string drawPuzzle(const Puzzle& p, const std::vector<int>& trash, int player);
