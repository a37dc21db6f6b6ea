#include "core/rules/MoveReplay.h"

namespace {

// By the direction numbers: up, down, right, left.
constexpr int kRowSteps[] = {-1, 1, 0, 0};
constexpr int kColSteps[] = {0, 0, 1, -1};

bool onBoard(const Board& board, int row, int col) {
    return row >= 0 && col >= 0 && row <= board.lastRow && col <= board.lastCol;
}

std::size_t looseAt(const Cell& cell) { return cell.trash && !cell.can ? 1 : 0; }

std::optional<Board> copyOf(const Board& board) {
    if (!board.present()) return std::nullopt;
    Board copy{.lastRow = board.lastRow, .lastCol = board.lastCol, .cells = allocateCells(board.cellCount())};
    if (!copy.present()) return std::nullopt;
    for (std::size_t i = 0; i < board.cellCount(); ++i) copy.cells[i] = board.cells[i];
    return copy;
}

}  // namespace

MoveFit moveFit(const Board& board, int row, int col, std::uint8_t direction) {
    if (!board.present() || !onBoard(board, row, col)) return MoveFit::wall;
    const int nextRow = row + kRowSteps[direction & 3u], nextCol = col + kColSteps[direction & 3u];
    if (!onBoard(board, nextRow, nextCol)) return MoveFit::wall;
    const Cell& next = cellAt(board, nextRow, nextCol);
    if (next.wall) return MoveFit::wall;
    if (!next.trash) return MoveFit::step;
    const int beyondRow = nextRow + kRowSteps[direction & 3u], beyondCol = nextCol + kColSteps[direction & 3u];
    if (!onBoard(board, beyondRow, beyondCol)) return MoveFit::stuckPiece;
    const Cell& beyond = cellAt(board, beyondRow, beyondCol);
    return beyond.wall || beyond.trash ? MoveFit::stuckPiece : MoveFit::push;
}

bool fits(const Board& board, int row, int col, NotedMove move) {
    return moveFit(board, row, col, move.direction) == (move.push ? MoveFit::push : MoveFit::step);
}

ReplayResult replayMoves(const Board& board, int row, int col, std::span<const NotedMove> moves) {
    ReplayResult result;
    std::optional<Board> copied = copyOf(board);
    if (!copied) return result;
    Board& copy = *copied;
    std::size_t loose = 0;
    for (std::size_t i = 0; i < copy.cellCount(); ++i) loose += looseAt(copy.cells[i]);
    for (const NotedMove& move : moves) {
        if (!fits(copy, row, col, move)) return result;
        row += kRowSteps[move.direction];
        col += kColSteps[move.direction];
        if (move.push) {
            Cell& from = cellAt(copy, row, col);
            Cell& to = cellAt(copy, row + kRowSteps[move.direction], col + kColSteps[move.direction]);
            loose -= looseAt(from);
            from.trash = 0;
            to.trash = 1;
            loose += looseAt(to);
        }
        ++result.made;
        if (loose == 0 && !result.completedAfter) result.completedAfter = result.made;
        if (result.completedAfter) break;
    }
    result.allFit = result.made == moves.size();
    return result;
}

bool solves(const Board& board, int row, int col, std::string_view notation) {
    const auto moves = parseNotation(notation);
    if (!moves || moves->empty()) return false;
    const ReplayResult result = replayMoves(board, row, col, *moves);
    return result.allFit && result.completedAfter == moves->size();
}

std::optional<StartingPosition> positionBefore(const Board& board, int row, int col, const MoveHistory& history) {
    std::optional<Board> copied = copyOf(board);
    if (!copied || !onBoard(*copied, row, col)) return std::nullopt;
    StartingPosition start{.board = std::move(*copied), .row = row, .col = col};
    Board& b = start.board;
    for (std::size_t i = history.done(); i-- > 0;) {
        const MoveHistory::Move move = history.at(i);
        const int fromRow = start.row - kRowSteps[move.direction], fromCol = start.col - kColSteps[move.direction];
        if (!onBoard(b, fromRow, fromCol) || cellAt(b, fromRow, fromCol).wall || cellAt(b, fromRow, fromCol).trash)
            return std::nullopt;
        Cell& here = cellAt(b, start.row, start.col);
        if (move.push) {
            const int pieceRow = start.row + kRowSteps[move.direction], pieceCol = start.col + kColSteps[move.direction];
            if (!onBoard(b, pieceRow, pieceCol) || !cellAt(b, pieceRow, pieceCol).trash || here.trash) return std::nullopt;
            cellAt(b, pieceRow, pieceCol).trash = 0;
            here.trash = 1;
        }
        here.player = 0;
        cellAt(b, fromRow, fromCol).player = 1;
        start.row = fromRow;
        start.col = fromCol;
    }
    return start;
}
