#include "game/Moves.h"

#include "core/rules/MoveReplay.h"
#include "game/LevelLoading.h"
#include "game/StatusText.h"

namespace {

struct Direction {
    std::uint16_t command;
    std::uint16_t facing;
    std::int16_t rowStep;
    std::int16_t colStep;
};

// In the order of MoveHistory's direction numbers.
constexpr Direction kDirections[] = {
    {.command = CMD_UP, .facing = FACING_UP, .rowStep = -1, .colStep = 0},
    {.command = CMD_DOWN, .facing = FACING_DOWN, .rowStep = 1, .colStep = 0},
    {.command = CMD_RIGHT, .facing = FACING_RIGHT, .rowStep = 0, .colStep = 1},
    {.command = CMD_LEFT, .facing = FACING_LEFT, .rowStep = 0, .colStep = -1},
};

std::uint8_t directionNumber(std::int16_t rowStep, std::int16_t colStep) {
    for (std::uint8_t i = 0; i < 4; ++i) {
        if (kDirections[i].rowStep == rowStep && kDirections[i].colStep == colStep) return i;
    }
    return 0;
}

std::size_t looseAt(const Cell& cell) { return cell.trash && !cell.can ? 1 : 0; }

// Moves a piece of trash, keeping the count of loose trash.
void carryTrash(GameSession& session, Cell& from, Cell& to) {
    session.looseTrash -= looseAt(from);
    from.trash = 0;
    to.trash = 1;
    session.looseTrash += looseAt(to);
}

std::int32_t wrapped(std::int32_t count, std::uint32_t delta) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + delta);
}

// Counted in 32 bits with wrap-around, never as a signed overflow; a delta of ~0u counts one back.
void countMove(GameSession& session, std::uint32_t delta, bool pushed, GameHost& host) {
    ++session.positionStamp;
    session.moves = wrapped(session.moves, delta);
    if (pushed) session.pushes = wrapped(session.pushes, delta);
    setMovesStatus(session);
    host.updateTitle();
}

// The move itself, as the rules say it fits; true when it was made.
bool makeMove(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep, bool& pushed) {
    Board& board = session.board;
    const MoveFit fit = moveFit(board, session.playerRow, session.playerCol, directionNumber(rowStep, colStep));
    pushed = fit == MoveFit::push;
    if (fit == MoveFit::blocked) return false;
    const auto newRow = static_cast<std::int16_t>(session.playerRow + rowStep);
    const auto newCol = static_cast<std::int16_t>(session.playerCol + colStep);
    Cell& target = cellAt(board, newRow, newCol);
    if (pushed) {
        const auto beyondRow = static_cast<std::int16_t>(newRow + rowStep);
        const auto beyondCol = static_cast<std::int16_t>(newCol + colStep);
        carryTrash(session, target, cellAt(board, beyondRow, beyondCol));
        host.invalidateSquare(beyondRow, beyondCol);
    }

    cellAt(board, session.playerRow, session.playerCol).player = 0;
    host.invalidateSquare(session.playerRow, session.playerCol);
    target.player = 1;
    session.playerRow = newRow;
    session.playerCol = newCol;
    countMove(session, 1u, pushed, host);
    return true;
}

void takeBack(GameSession& session, GameHost& host, const MoveHistory::Move& move) {
    Board& board = session.board;
    const Direction& d = kDirections[move.direction];
    const auto fromRow = static_cast<std::int16_t>(session.playerRow - d.rowStep);
    const auto fromCol = static_cast<std::int16_t>(session.playerCol - d.colStep);
    Cell& here = cellAt(board, session.playerRow, session.playerCol);
    if (move.push) {
        const auto pieceRow = static_cast<std::int16_t>(session.playerRow + d.rowStep);
        const auto pieceCol = static_cast<std::int16_t>(session.playerCol + d.colStep);
        carryTrash(session, cellAt(board, pieceRow, pieceCol), here);
        host.invalidateSquare(pieceRow, pieceCol);
    }
    here.player = 0;
    host.invalidateSquare(session.playerRow, session.playerCol);
    cellAt(board, fromRow, fromCol).player = 1;
    session.playerRow = fromRow;
    session.playerCol = fromCol;
    session.facing = move.facingBefore;
    host.invalidateSquare(fromRow, fromCol);
    countMove(session, ~0u, move.push, host);
}

}  // namespace

void onDirection(GameSession& session, GameHost& host, std::uint16_t command) {
    for (const Direction& d : kDirections) {
        if (d.command != command) continue;
        const std::uint16_t facingBefore = session.facing;
        session.facing = d.facing;
        if (session.board.present()) {
            moveBy(session, host, d.rowStep, d.colStep, facingBefore);
            host.invalidateSquare(session.playerRow, session.playerCol);
        }
        break;
    }
    checkCompletion(session, host);
}

void moveBy(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep,
            std::uint16_t facingBefore) {
    bool pushed = false;
    if (!makeMove(session, host, rowStep, colStep, pushed)) return;
    session.history.record({.direction = directionNumber(rowStep, colStep),
                            .push = pushed,
                            .facingBefore = facingBefore});
}

void checkCompletion(GameSession& session, GameHost& host) {
    if (!session.board.present() || session.looseTrash != 0) return;
    host.runLevelCompleteDialog();
    reloadLevelInPlay(session, host);
}

void onUndo(GameSession& session, GameHost& host) {
    if (session.board.present() && session.history.canUndo()) takeBack(session, host, session.history.undo());
    checkCompletion(session, host);
}

void onRedo(GameSession& session, GameHost& host) {
    if (session.board.present() && session.history.canRedo()) {
        const Direction& d = kDirections[session.history.redo(session.facing).direction];
        session.facing = d.facing;
        bool pushed = false;
        // The board is as the move left it before it was taken back, so the move is made again.
        makeMove(session, host, d.rowStep, d.colStep, pushed);
        host.invalidateSquare(session.playerRow, session.playerCol);
    }
    checkCompletion(session, host);
}
