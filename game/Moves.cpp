/*
 * Carries out direction, undo and redo commands on the session's board. A direction goes through
 * moveBy, which makes the move and records it; redo calls makeMove directly, since history.redo
 * already supplies the move, and undo reverses one in takeBack. All three keep the board's cells,
 * the figure's place, the counters and looseTrash in step, then tell the host what happened.
 * checkCompletion comes last because it may replace the board the report is read from.
 */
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

// Finds the table index of a unit step: (0, 1) gives 2, right. A step not in the table also gives
// 0, the number of up, so callers must pass one of the four unit steps.
std::uint8_t directionNumber(std::int16_t rowStep, std::int16_t colStep) {
    for (std::uint8_t i = 0; i < 4; ++i) {
        if (kDirections[i].rowStep == rowStep && kDirections[i].colStep == colStep) return i;
    }
    return 0;
}

std::size_t looseAt(const Cell& cell) { return cell.trash && !cell.can ? 1 : 0; }

// Moves a piece of trash, keeping the count of loose trash.
void carryTrash(GameSession& session, Cell& from, Cell& to) {
    // Each square is counted out before its trash changes and counted in afterwards. A piece going
    // from a bare square onto a can subtracts 1 and adds 0; one going from can to can leaves the
    // count alone.
    session.looseTrash -= looseAt(from);
    from.trash = 0;
    to.trash = 1;
    session.looseTrash += looseAt(to);
}

std::int32_t wrapped(std::int32_t count, std::uint32_t delta) {
    // The sum is made unsigned, where wrapping is defined: 5 plus ~0u (4294967295) comes to 4.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + delta);
}

// Counted in 32 bits with wrap-around, never as a signed overflow; a delta of ~0u counts one back.
void countMove(GameSession& session, std::uint32_t delta, bool pushed, GameHost& host) {
    // Rises for a move taken back too, while the move count falls.
    ++session.positionStamp;
    session.moves = wrapped(session.moves, delta);
    if (pushed) session.pushes = wrapped(session.pushes, delta);
    setMovesStatus(session);
    host.updateTitle();
}

// The move itself, as the rules say it fits; what it did.
MoveFit makeMove(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep) {
    Board& board = session.board;
    const MoveFit fit = moveFit(board, session.playerRow, session.playerCol, directionNumber(rowStep, colStep));
    const bool pushed = fit == MoveFit::push;
    // Leaves before anything is changed; past this point the move is known to fit, so the squares
    // used below can be written.
    if (blocked(fit)) return fit;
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
    // This square is not repainted here; onDirection and onRedo do that once makeMove has
    // returned.
    target.player = 1;
    session.playerRow = newRow;
    session.playerCol = newCol;
    countMove(session, 1u, pushed, host);
    return fit;
}

// The figure's place after a move in `direction`; where a push left its piece.
MoveReport reportOf(const GameSession& session, MoveKind kind, MoveFit fit, std::uint8_t direction) {
    MoveReport report{.kind = kind, .fit = fit, .direction = direction, .row = session.playerRow,
                      .column = session.playerCol};
    if (kind == MoveKind::made && fit == MoveFit::push) {
        const Direction& d = kDirections[direction & 3u];
        // The figure now stands where the piece was, so the piece lies one step further. After a
        // push right from column 4, the figure is in column 5 and the piece in column 6: ontoCan
        // reads column 6, offCan column 5.
        report.ontoCan = cellAt(session.board, session.playerRow + d.rowStep, session.playerCol + d.colStep).can != 0;
        report.offCan = cellAt(session.board, session.playerRow, session.playerCol).can != 0;
    }
    return report;
}

// Runs a move backwards from where it ended. For a push right that left the figure in column 5,
// the piece returns from column 6 to 5 and the figure to column 4. It relies on the board standing
// just as that move left it, so moves must be taken back newest first.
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
    // The facing from before the move, which need not be the move's own direction.
    session.facing = move.facingBefore;
    host.invalidateSquare(fromRow, fromCol);
    countMove(session, ~0u, move.push, host);
}

}  // namespace

void onDirection(GameSession& session, GameHost& host, std::uint16_t command) {
    for (const Direction& d : kDirections) {
        if (d.command != command) continue;
        // Kept before the turn overwrites it, because the history needs it for undo.
        const std::uint16_t facingBefore = session.facing;
        session.facing = d.facing;
        if (session.board.present()) {
            const MoveFit fit = moveBy(session, host, d.rowStep, d.colStep, facingBefore);
            // Repainted even after a blocked move, since the figure may have turned.
            host.invalidateSquare(session.playerRow, session.playerCol);
            host.tellMove(reportOf(session, MoveKind::made, fit, directionNumber(d.rowStep, d.colStep)));
        }
        break;
    }
    checkCompletion(session, host);
}

MoveFit moveBy(GameSession& session, GameHost& host, std::int16_t rowStep, std::int16_t colStep,
               std::uint16_t facingBefore) {
    const MoveFit fit = makeMove(session, host, rowStep, colStep);
    if (blocked(fit)) return fit;
    // Only a move that was made is recorded, so undo never meets a blocked one.
    session.history.record({.direction = directionNumber(rowStep, colStep),
                            .push = fit == MoveFit::push,
                            .facingBefore = facingBefore});
    return fit;
}

void checkCompletion(GameSession& session, GameHost& host) {
    // The count stands in for a scan of the board, so code that moves trash must keep it right, as
    // carryTrash does.
    if (!session.board.present() || session.looseTrash != 0) return;
    host.runLevelCompleteDialog();
    reloadLevelInPlay(session, host);
}

void onUndo(GameSession& session, GameHost& host) {
    if (session.board.present() && session.history.canUndo()) {
        const MoveHistory::Move move = session.history.undo();
        takeBack(session, host, move);
        // Told after takeBack, so the report gives the square the figure has returned to.
        host.tellMove(reportOf(session, MoveKind::undone, move.push ? MoveFit::push : MoveFit::step, move.direction));
    } else if (session.board.present()) {
        host.tellMove({.kind = MoveKind::nothingToUndo});
    }
    checkCompletion(session, host);
}

void onRedo(GameSession& session, GameHost& host) {
    if (session.board.present() && session.history.canRedo()) {
        // The present facing is handed over before the line below replaces it with the move's own.
        const std::uint8_t direction = session.history.redo(session.facing).direction;
        const Direction& d = kDirections[direction];
        session.facing = d.facing;
        // The board is as the move left it before it was taken back, so the move is made again.
        const MoveFit fit = makeMove(session, host, d.rowStep, d.colStep);
        host.invalidateSquare(session.playerRow, session.playerCol);
        host.tellMove(reportOf(session, MoveKind::redone, fit, direction));
    } else if (session.board.present()) {
        host.tellMove({.kind = MoveKind::nothingToRedo});
    }
    checkCompletion(session, host);
}
