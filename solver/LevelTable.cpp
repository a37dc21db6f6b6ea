#include "solver/LevelTable.h"

#include "solver/LevelRules.h"
#include "solver/Solver.h"

#include <cstdlib>

std::optional<LevelTableRow> measureLevel(const LevelDrawing& level, int number) {
    const auto puzzle = puzzleFromDrawingRows(level.rows);
    if (!puzzle) return std::nullopt;
    const SolveResult r = solve(*puzzle);
    if (r.status != SolveStatus::solved) return std::nullopt;
    return LevelTableRow{.level = number,
                         .title = level.title,
                         .rows = static_cast<int>(level.rowCount()),
                         .columns = static_cast<int>(level.columnCount()),
                         .pieces = trashCount(level),
                         .moves = r.moves,
                         .pushes = r.pushes,
                         .expanded = r.expanded};
}

std::string formatLevelTable(const std::vector<LevelTableRow>& rows) {
    std::string text = "# level\ttitle\trows\tcolumns\tpieces\tmoves\tpushes\n";
    for (const LevelTableRow& r : rows) {
        text += std::to_string(r.level) + '\t' + r.title + '\t' + std::to_string(r.rows) + '\t' +
                std::to_string(r.columns) + '\t' + std::to_string(r.pieces) + '\t' + std::to_string(r.moves) + '\t' +
                std::to_string(r.pushes) + '\n';
    }
    return text;
}

std::vector<LevelTableRow> parseLevelTable(std::string_view text) {
    std::vector<LevelTableRow> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) {
            fields.push_back(line.substr(from, tab - from));
        }
        fields.push_back(line.substr(from));
        if (fields.size() != 7) continue;
        auto num = [&](std::size_t i) { return std::atoi(fields[i].c_str()); };
        rows.push_back({.level = num(0), .title = fields[1], .rows = num(2), .columns = num(3), .pieces = num(4),
                        .moves = num(5), .pushes = num(6), .expanded = 0});
    }
    return rows;
}
