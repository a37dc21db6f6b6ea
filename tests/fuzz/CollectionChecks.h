#pragma once

// What every collection reader must give: each level it says can be played checked square by
// square, then put in play and walked about; each it refuses with a reason and no squares.
#include "game/CollectionPlay.h"
#include "game/StatusText.h"
#include "core/rules/CellWords.h"
#include "formats/CollectionFile.h"
#include "formats/StoredSolution.h"
#include "tests/fuzz/BoardChecks.h"

#include <memory>

namespace collection_checks {

inline constexpr std::uint8_t kKnownBits = CELL_BACKGROUND | CELL_WALL | CELL_CAN | CELL_TRASH | CELL_PLAYER;
inline constexpr std::size_t kWalk = 24;
// Larger levels are only checked, not put in play, so that runs stay quick.
inline constexpr std::size_t kMaxPlayed = 1 << 16;

// One player, standing where the level says, no more pieces than cans, and walls that close the
// player's area: no square the player can reach is on the edge or background. Plain floor on the
// edge is background, and background is nothing else.
inline void checkLevel(const CollectionLevel& level) {
    FUZZ_CHECK(level.rows >= 1 && level.rows <= kMaxBoardExtent && level.columns >= 1 &&
               level.columns <= kMaxBoardExtent);
    FUZZ_CHECK(level.squares.size() == std::size_t{level.rows} * level.columns);
    std::size_t players = 0, pieces = 0, cans = 0;
    for (int r = 0; r < level.rows; ++r) {
        for (int c = 0; c < level.columns; ++c) {
            const std::uint8_t w = level.word(r, c);
            FUZZ_CHECK((w & ~kKnownBits) == 0);
            if (w & CELL_BACKGROUND) FUZZ_CHECK(w == CELL_BACKGROUND);
            const bool edge = r == 0 || c == 0 || r + 1 == level.rows || c + 1 == level.columns;
            if (edge && (w & ~CELL_BACKGROUND) == 0) FUZZ_CHECK(w == CELL_BACKGROUND);
            players += (w & CELL_PLAYER) ? 1 : 0;
            pieces += (w & CELL_TRASH) ? 1 : 0;
            cans += (w & CELL_CAN) ? 1 : 0;
        }
    }
    FUZZ_CHECK(players == 1 && (level.word(level.playerRow, level.playerCol) & CELL_PLAYER));
    FUZZ_CHECK(pieces == level.pieces && pieces <= cans);

    std::vector<std::uint8_t> seen(level.squares.size(), 0);
    std::vector<std::size_t> stack{std::size_t{level.playerRow} * level.columns + level.playerCol};
    seen[stack.back()] = 1;
    while (!stack.empty()) {
        const std::size_t at = stack.back();
        stack.pop_back();
        const std::size_t r = at / level.columns, c = at % level.columns;
        FUZZ_CHECK(r > 0 && c > 0 && r + 1 < level.rows && c + 1 < level.columns);
        FUZZ_CHECK(!(level.squares[at] & CELL_BACKGROUND));
        for (const std::size_t next : {at - level.columns, at + level.columns, at - 1, at + 1}) {
            if (seen[next] || (level.squares[next] & CELL_WALL)) continue;
            seen[next] = 1;
            stack.push_back(next);
        }
    }
}

// The level put in play as the game loads it, then walked round (undoing and redoing on the way)
// so that its pieces get pushed about; a completion loads it afresh.
inline void play(const std::shared_ptr<const LevelCollection>& collection, std::size_t index) {
    const CollectionLevel& level = collection->levels[index];
    GameSession session;
    SilentHost host;
    loadCollectionLevel(session, host, collection, "fuzz.xsb", index);
    FUZZ_CHECK(session.board.present() && session.moves == 0);
    FUZZ_CHECK(session.board.lastRow + 1 == level.rows && session.board.lastCol + 1 == level.columns);
    FUZZ_CHECK(session.playerRow == level.playerRow && session.playerCol == level.playerCol);
    for (int r = 0; r < level.rows; ++r) {
        for (int c = 0; c < level.columns; ++c) FUZZ_CHECK(cellAt(session.board, r, c) == level.cell(r, c));
    }
    const std::string status = "fuzz.xsb, Level " + std::to_string(index + 1);
    FUZZ_CHECK(statusText(session).substr(0, status.size()) == status);
    checkBoard(session);
    Player player(session, host);
    for (std::size_t i = 0; i < kWalk && session.board.present(); ++i) {
        player.run(static_cast<Player::Command>((i * 7 / 3) % static_cast<int>(Player::Command::count)));
    }
}

// The read as a whole: a refusal has its reason; a collection has a level that can be played,
// and its levels together stay in proportion to the text.
inline void checkRead(const CollectionRead& read, std::size_t size) {
    if (!read.collection) {
        FUZZ_CHECK(!read.reason.empty());
        return;
    }
    FUZZ_CHECK(read.reason.empty());
    FUZZ_CHECK(!read.collection->levels.empty());
    const auto collection = std::make_shared<const LevelCollection>(*read.collection);
    std::size_t squares = 0, playable = 0;
    for (std::size_t i = 0; i < collection->levels.size(); ++i) {
        const CollectionLevel& level = collection->levels[i];
        FUZZ_CHECK(level.title.size() <= kMaxTitleBytes);
        if (!level.playable()) {
            FUZZ_CHECK(level.squares.empty() && level.solution.empty());
            continue;
        }
        ++playable;
        checkLevel(level);
        // A kept solution replays to the end, spelled as it was kept.
        if (!level.solution.empty()) FUZZ_CHECK(replaySolution(level, level.solution) == level.solution);
        squares += level.squares.size();
        if (level.squares.size() <= kMaxPlayed) play(collection, i);
    }
    FUZZ_CHECK(playable > 0);
    FUZZ_CHECK(squares <= std::max<std::size_t>(64u << 20, 3 * size));
}

}  // namespace collection_checks

