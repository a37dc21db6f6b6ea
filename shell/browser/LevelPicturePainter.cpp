/*
 * Samples a level's squares into a grid of equal cells and gives each one colour from the bits of
 * its square. The player is not part of the squares' colours, so it is painted last, over the cell
 * its position scales to.
 */
#include "shell/browser/LevelPicturePainter.h"

#include "core/rules/CellWords.h"
#include "shell/view/ColorTable.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

namespace {

const QColor kWall(96, 96, 96);
const QColor kFloor(255, 255, 255);
const QColor kCan(0, 170, 0);
const QColor kTrash(160, 100, 40);
const QColor kTrashOnCan(0, 110, 0);
const QColor kPlayer(30, 60, 220);

// The order decides where several bits are set: a wall wins over everything, and trash on a can
// must be tested before either alone.
QColor colorOf(std::uint8_t word, const QColor& background) {
    if (word & CELL_WALL) return kWall;
    if ((word & CELL_TRASH) && (word & CELL_CAN)) return kTrashOnCan;
    if (word & CELL_TRASH) return kTrash;
    if (word & CELL_CAN) return kCan;
    if (word & CELL_BACKGROUND) return background;
    return kFloor;
}

}  // namespace

void paintLevelPicture(QPainter& painter, const QRect& into, const LevelPicture& picture, std::uint16_t backgroundColor) {
    if (!picture.squares || picture.rows == 0 || picture.columns == 0 || into.isEmpty()) return;
    // An index beyond the table falls back to its first colour.
    const ColorEntry& entry = kColorTable[backgroundColor < kColorTable.size() ? backgroundColor : 0];
    const QColor background(entry.red, entry.green, entry.blue);
    // As many drawn cells as fit, each one square or, on a level larger than the place, a sample.
    const int columns = std::min<int>(picture.columns, into.width());
    const int rows = std::min<int>(picture.rows, into.height());
    // A level of 20 by 10 in 150 by 100 gets min(7, 10) = 7 pixels a cell, with 5 left over at the
    // left and 15 at the top.
    const int cell = std::max(1, std::min(into.width() / columns, into.height() / rows));
    const int left = into.left() + (into.width() - cell * columns) / 2;
    const int top = into.top() + (into.height() - cell * rows) / 2;
    for (int r = 0; r < rows; ++r) {
        // Maps a drawn row back to a level row: with 300 rows drawn as 100, row 10 shows level row
        // 30. The wide product cannot overflow int.
        const int row = static_cast<int>(static_cast<long long>(r) * picture.rows / rows);
        for (int c = 0; c < columns; ++c) {
            const int col = static_cast<int>(static_cast<long long>(c) * picture.columns / columns);
            const std::uint8_t word = picture.squares[static_cast<std::size_t>(row) * picture.columns + col];
            painter.fillRect(left + c * cell, top + r * cell, cell, cell, colorOf(word, background));
        }
    }
    // The opposite scaling: column 240 of 300, drawn as 150, lands in cell 120.
    const int playerC = static_cast<int>(static_cast<long long>(picture.playerCol) * columns / picture.columns);
    const int playerR = static_cast<int>(static_cast<long long>(picture.playerRow) * rows / picture.rows);
    painter.fillRect(left + playerC * cell, top + playerR * cell, cell, cell, kPlayer);
}
