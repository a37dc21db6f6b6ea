#include "solver/LevelRules.h"

#include "core/rules/SquareLetters.h"
#include "formats/LevelDrawing.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kLetters = "XTCFMBP";

// The drawing as a full rectangle, every floor letter turned into ' '.
std::vector<std::string> grid(const LevelDrawing& level) {
    const std::size_t width = level.columnCount();
    std::vector<std::string> g;
    for (const std::string& row : level.rows) {
        std::string r(width, ' ');
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (kLetters.find(row[c]) != std::string_view::npos) r[c] = row[c];
        }
        g.push_back(std::move(r));
    }
    return g;
}

// Squares reachable through non-wall squares from the seeds, 4-connected.
std::vector<std::vector<char>> flood(const std::vector<std::string>& g, std::vector<std::pair<int, int>> seeds) {
    const int rows = static_cast<int>(g.size()), cols = rows ? static_cast<int>(g[0].size()) : 0;
    std::vector<std::vector<char>> seen(g.size(), std::vector<char>(static_cast<std::size_t>(cols), 0));
    auto at = [&](int r, int c) { return g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    while (!seeds.empty()) {
        const auto [r, c] = seeds.back();
        seeds.pop_back();
        if (r < 0 || c < 0 || r >= rows || c >= cols || at(r, c) == LETTER_WALL) continue;
        char& cell = seen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (cell) continue;
        cell = 1;
        seeds.insert(seeds.end(), {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}});
    }
    return seen;
}

}  // namespace

int trashCount(const LevelDrawing& level) {
    int n = 0;
    for (const std::string& row : level.rows) n += static_cast<int>(std::count_if(row.begin(), row.end(), [](char ch) {
        return ch == LETTER_TRASH || ch == LETTER_FILLED_CAN;
    }));
    return n;
}

std::vector<std::string> levelProblems(const LevelDrawing& level) {
    std::vector<std::string> problems;
    const auto g = grid(level);
    const int rows = static_cast<int>(g.size()), cols = static_cast<int>(level.columnCount());
    if (rows < 3 || cols < 3 || rows > kMaxLevelRows || cols > kMaxLevelColumns) {
        problems.push_back("size " + std::to_string(cols) + "x" + std::to_string(rows) + " outside 3x3 .. " +
                           std::to_string(kMaxLevelColumns) + "x" + std::to_string(kMaxLevelRows));
        if (rows < 1 || cols < 1) return problems;
    }
    for (const std::string& row : level.rows) {
        for (char ch : row) {
            if (kLetters.find(ch) == std::string_view::npos && ch != ' ' && ch != '.') {
                problems.push_back(std::string("unknown letter '") + ch + "'");
            }
        }
    }
    int players = 0, trash = 0, cans = 0;
    std::vector<std::pair<int, int>> player, edge;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const char ch = g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (ch == LETTER_PLAYER || ch == LETTER_PLAYER_ON_CAN) ++players, player.push_back({r, c});
            if (ch == LETTER_TRASH || ch == LETTER_FILLED_CAN) ++trash;
            if (ch == LETTER_CAN || ch == LETTER_FILLED_CAN || ch == LETTER_PLAYER_ON_CAN) ++cans;
            if (r == 0 || c == 0 || r == rows - 1 || c == cols - 1) edge.push_back({r, c});
        }
    }
    if (players != 1) problems.push_back(std::to_string(players) + " figure squares");
    if (trash != cans) problems.push_back(std::to_string(trash) + " trash but " + std::to_string(cans) + " cans");
    if (trash == 0) problems.push_back("no trash");
    if (players == 0) return problems;

    const auto inside = flood(g, player);
    const auto outside = flood(g, edge);
    bool leak = false, unmarked = false, stray = false, pocket = false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const auto rr = static_cast<std::size_t>(r), cc = static_cast<std::size_t>(c);
            const char ch = g[rr][cc];
            if (inside[rr][cc] && (outside[rr][cc] || ch == LETTER_BACKGROUND)) leak = true;
            if (outside[rr][cc] && ch != LETTER_BACKGROUND) unmarked = true;
            if (!outside[rr][cc] && ch == LETTER_BACKGROUND) stray = true;
            if (!inside[rr][cc] && !outside[rr][cc] && ch != LETTER_WALL) pocket = true;
        }
    }
    if (leak) problems.push_back("the figure's area is not closed by walls");
    if (unmarked) problems.push_back("a square outside the walls is not background");
    if (stray) problems.push_back("background inside the walls");
    if (pocket) problems.push_back("floor inside the walls that the figure never reaches");
    return problems;
}

std::string canonicalDrawing(const LevelDrawing& level) {
    const auto g = grid(level);
    const int rows = static_cast<int>(g.size()), cols = static_cast<int>(level.columnCount());
    std::string best;
    for (int s = 0; s < 8; ++s) {
        const bool swap = s & 4;
        const int outRows = swap ? cols : rows, outCols = swap ? rows : cols;
        std::string text = std::to_string(outRows) + "x" + std::to_string(outCols) + "\n";
        for (int r = 0; r < outRows; ++r) {
            for (int c = 0; c < outCols; ++c) {
                int sr = swap ? c : r, sc = swap ? r : c;
                if (s & 1) sr = rows - 1 - sr;
                if (s & 2) sc = cols - 1 - sc;
                text += g[static_cast<std::size_t>(sr)][static_cast<std::size_t>(sc)];
            }
            text += '\n';
        }
        if (best.empty() || text < best) best = std::move(text);
    }
    return best;
}
