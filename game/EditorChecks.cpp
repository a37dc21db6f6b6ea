/*
 * Counts what a room holds, then floods outwards from its one figure to see whether walls enclose
 * it and which squares it can reach. The flood runs only with exactly one figure; otherwise closed
 * stays false and outOfReach stays empty. The text is then built from those results alone, without
 * looking at the room again.
 */
#include "game/EditorChecks.h"

#include "core/rules/CellWords.h"
#include "core/text/Localised.h"

#include <vector>

EditorChecks checkRoom(const EditorGrid& grid) {
    EditorChecks checks;
    int loose = 0;
    std::size_t figure = 0;
    for (std::size_t i = 0; i < grid.words.size(); ++i) {
        const std::uint8_t w = grid.words[i];
        // A wall word counts for nothing else, whatever other bits it carries.
        if (w & CELL_WALL) continue;
        if (w & CELL_PLAYER) ++checks.figures, figure = i;
        if (w & CELL_TRASH) ++checks.pieces;
        if (w & CELL_CAN) ++checks.cans;
        if ((w & (CELL_TRASH | CELL_CAN)) == CELL_TRASH) ++loose;
    }
    // With 3 pieces, 2 of them on cans, loose is 1 and the room is not solved; a room without
    // pieces is not solved either.
    checks.solved = checks.pieces > 0 && loose == 0;
    if (checks.figures != 1) return checks;

    std::vector<std::uint8_t> seen(grid.words.size(), 0);
    std::vector<std::uint32_t> todo{static_cast<std::uint32_t>(figure)};
    seen[figure] = 1;
    checks.closed = true;
    while (!todo.empty()) {
        const std::uint32_t at = todo.back();
        todo.pop_back();
        const int r = static_cast<int>(at / static_cast<std::uint32_t>(grid.columns));
        const int c = static_cast<int>(at % static_cast<std::uint32_t>(grid.columns));
        if (r == 0 || c == 0 || r == grid.rows - 1 || c == grid.columns - 1) checks.closed = false;
        for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            // This test must come before index(): a step left from column 0 would otherwise name
            // the last square of the row above.
            if (!grid.inside(r + dr, c + dc)) continue;
            const std::size_t next = grid.index(r + dr, c + dc);
            if (seen[next] || (grid.words[next] & CELL_WALL)) continue;
            seen[next] = 1;
            todo.push_back(static_cast<std::uint32_t>(next));
        }
    }
    for (std::size_t i = 0; i < grid.words.size(); ++i) {
        const std::uint8_t w = grid.words[i] & (CELL_WALL | CELL_TRASH | CELL_CAN);
        // A filled can out of reach harms nothing; a loose piece or an empty can does.
        if (!seen[i] && (w == CELL_TRASH || w == CELL_CAN)) checks.outOfReach.push_back(static_cast<std::uint32_t>(i));
    }
    return checks;
}

std::string checksText(const EditorChecks& checks) {
    std::vector<std::string> faults;
    if (checks.figures == 0) faults.push_back(localised("EditorChecks", "no figure"));
    else if (checks.figures > 1)
        faults.push_back(formatted(localisedFormat("EditorChecks", "%d figures (one is needed)"), checks.figures));
    if (checks.pieces == 0) faults.push_back(localised("EditorChecks", "no trash"));
    if (checks.pieces != checks.cans)
        faults.push_back(formatted(localisedFormat("EditorChecks", "%d trash but %d cans"), checks.pieces, checks.cans));
    if (checks.figures == 1 && !checks.closed) faults.push_back(localised("EditorChecks", "the walls leave the figure's area open"));
    if (!checks.outOfReach.empty())
        faults.push_back(formatted(localisedFormat("EditorChecks", "%d pieces the figure can never reach"),
                                   static_cast<int>(checks.outOfReach.size())));
    // Said only when the counts match: 2 pieces on 2 of 3 cans also set solved, but there the
    // count is the fault to name.
    if (checks.solved && checks.pieces == checks.cans) faults.push_back(localised("EditorChecks", "every piece is on a can already"));
    if (faults.empty()) return localised("EditorChecks", "Checks passed.");
    std::string text = localised("EditorChecks", "Not playable yet:");
    for (std::size_t i = 0; i < faults.size(); ++i) text += (i == 0 ? " " : "; ") + faults[i];
    text += '.';
    return text;
}
