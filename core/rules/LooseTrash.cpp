#include "core/rules/LooseTrash.h"

std::size_t countLooseTrash(const Board& board) {
    if (!board.present()) return 0;
    std::size_t loose = 0;
    const std::size_t count = board.cellCount();
    for (std::size_t i = 0; i < count; ++i) loose += board.cells[i].trash && !board.cells[i].can;
    return loose;
}
