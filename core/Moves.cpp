#include "core/Moves.h"

#include "core/CollectionPlay.h"
#include "core/LevelDataFile.h"
#include "core/StatusText.h"

namespace {

struct Direction {
    std::uint16_t command;
    std::uint16_t facing;
    std::int16_t rowStep;
    std::int16_t colStep;
};

constexpr Direction kDirections[] = {
    {.command = CMD_UP, .facing = FACING_UP, .rowStep = -1, .colStep = 0},
    {.command = CMD_DOWN, .facing = FACING_DOWN, .rowStep = 1, .colStep = 0},
    {.command = CMD_RIGHT, .facing = FACING_RIGHT, .rowStep = 0, .colStep = 1},
    {.command = CMD_LEFT, .facing = FACING_LEFT, .rowStep = 0, .colStep = -1},
};

bool onBoard(const Board& board, int row, int col) {
    return row >= 0 && col >= 0 && row <= board.lastRow && col <= board.lastCol;
}

}  // namespace

void onDirection(GameSession& session, GameHost& host, std::uint16_t command) {
    for (const Direction& d : kDirections) {
        if (d.command != command) continue;
        session.facing = d.facing;
        if (session.board.present()) {
            moveBy(session, host, d.rowStep, d.colStep);
            host.invalidateSquare(session.playerRow, session.playerCol);
        }
        break;
    }
    checkCompletion(session, host);
}

void moveBy(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep) {
    Board& board = session.board;
    if (!board.present()) return;
    const auto newRow = static_cast<std::int16_t>(session.playerRow + rowStep);
    const auto newCol = static_cast<std::int16_t>(session.playerCol + colStep);
    if (!onBoard(board, newRow, newCol)) return;
    Cell& target = cellAt(board, newRow, newCol);
    if (target.wall) return;

    if (target.trash) {
        const auto beyondRow = static_cast<std::int16_t>(newRow + rowStep);
        const auto beyondCol = static_cast<std::int16_t>(newCol + colStep);
        if (!onBoard(board, beyondRow, beyondCol)) return;
        Cell& beyond = cellAt(board, beyondRow, beyondCol);
        if (beyond.wall || beyond.trash) return;
        target.trash = 0;
        beyond.trash = 1;
        host.invalidateSquare(beyondRow, beyondCol);
    }

    cellAt(board, session.playerRow, session.playerCol).player = 0;
    host.invalidateSquare(session.playerRow, session.playerCol);
    target.player = 1;
    session.playerRow = newRow;
    session.playerCol = newCol;

    // Counted in 32 bits with wrap-around, never as a signed overflow.
    session.moves = static_cast<std::int32_t>(static_cast<std::uint32_t>(session.moves) + 1u);
    setMovesStatus(session);
    host.updateTitle();
}

void checkCompletion(GameSession& session, GameHost& host) {
    const Board& board = session.board;
    if (!board.present()) return;
    const std::size_t count = board.cellCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (board.cells[i].trash && !board.cells[i].can) return;
    }
    host.runLevelCompleteDialog();
    reloadLevelInPlay(session, host);
}
