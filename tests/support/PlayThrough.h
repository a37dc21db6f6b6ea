#pragma once

#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "tests/support/FakeHost.h"
#include "tests/support/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>

// Where trash lies, one character a square.
inline std::string trashSquares(const GameSession& session) {
    std::string out = drawBoard(session);
    for (char& ch : out) ch = (ch == 'T' || ch == 'F') ? '*' : ' ';
    return out;
}

// Plays `solution` through the game's own move rules on `board`: every step moves, a capital
// exactly where it pushes, and the level ends complete with `moves` moves and `pushes` pushes.
inline void playThrough(const std::string& board, const std::string& solution, int moves, int pushes) {
    LevelDataFixture fixture = LevelDataFixture::fromDrawings({board});
    GameSession session;
    FakeHost host(session);
    session.levelDataFile = fixture.file();
    loadLevel(session, host);
    ASSERT_TRUE(session.board.present());
    int pushed = 0;
    for (char step : solution) {
        const int before = session.moves;
        const std::string trashBefore = trashSquares(session);
        switch (step | 0x20) {
            case 'u': moveBy(session, host, -1, 0); break;
            case 'd': moveBy(session, host, 1, 0); break;
            case 'l': moveBy(session, host, 0, -1); break;
            case 'r': moveBy(session, host, 0, 1); break;
            default: FAIL() << "letter " << step;
        }
        ASSERT_EQ(session.moves, before + 1) << "blocked at " << step;
        const bool moved = trashSquares(session) != trashBefore;
        EXPECT_EQ(moved, step >= 'A' && step <= 'Z') << "at step " << step;
        pushed += moved;
    }
    EXPECT_EQ(session.moves, moves);
    EXPECT_EQ(pushed, pushes);
    EXPECT_EQ(drawBoard(session).find('T'), std::string::npos) << drawBoard(session);
}
