#include "core/rules/CellArray.h"

#include <new>

CellArray allocateCells(std::size_t count, std::size_t limit) {
    if (count > limit) return nullptr;
    return CellArray(new (std::nothrow) Cell[count]());
}
