/*
 * Draws the room square by square and turns mouse strokes into edits on the LevelEditor. paintAt()
 * moves the cursor, paints, asks for a repaint of what changed and then emits edited; changed() is
 * also the way in for edits made elsewhere. Sizes, drawing and hit tests all rest on pitch(), so a
 * new tile size needs refit(). While showGrid() has set another grid, the cursor is hidden and
 * mouse presses are ignored.
 */
#include "shell/view/ColorTable.h"
#include "shell/editor/EditorView.h"

#include "core/rules/CellWords.h"
#include "formats/Settings.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

EditorView::EditorView(LevelEditor& editor, const Settings& settings, QWidget* parent)
    : QWidget(parent), editor_(editor), settings_(settings) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear behind an opaque widget, so paintEvent() has to fill the whole update area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    refit();
}

// One pixel more than the tile, for the line between squares: size 20 gives 21, and ten columns
// take 10 * 21 + 1 = 211 pixels, the last one closing the edge.
int EditorView::pitch() const { return std::max<int>(settings_.tileSize, 4) + 1; }

QSize EditorView::sizeHint() const { return {grid().columns * pitch() + 1, grid().rows * pitch() + 1}; }

void EditorView::refit() {
    setFixedSize(sizeHint());
    update();
}

void EditorView::showGrid(const EditorGrid* grid) {
    shown_ = grid;
    update();
}

// Takes in the next square's line as well: at pitch 21, column 2 covers x from 42 to 63.
QRect EditorView::squareRect(int row, int col) const { return {col * pitch(), row * pitch(), pitch() + 1, pitch() + 1}; }

bool EditorView::squareAt(QPoint point, int& row, int& col) const {
    // Tested before dividing, since -5 / 21 gives 0 and would hit the first square.
    if (point.x() < 0 || point.y() < 0) return false;
    row = point.y() / pitch();
    col = point.x() / pitch();
    return grid().inside(row, col);
}

void EditorView::changed(const EditorChange& change) {
    if (change.wholeRoom) {
        refit();
        return;
    }
    const EditorGrid& g = grid();
    // An index counts along the rows: 23 in a room of ten columns is row 2, column 3.
    for (std::uint32_t at : change.squares)
        update(squareRect(static_cast<int>(at / static_cast<std::uint32_t>(g.columns)), static_cast<int>(at % static_cast<std::uint32_t>(g.columns))));
}

void EditorView::cursorMoved(int fromRow, int fromCol) {
    update(squareRect(fromRow, fromCol));
    update(squareRect(editor_.cursorRow(), editor_.cursorCol()));
}

void EditorView::drawTile(QPainter& painter, Tile tile, QPoint topLeft) {
    if (const QPixmap* pixmap = tiles_.tile(tile, settings_.tileSize, devicePixelRatioF())) painter.drawPixmap(topLeft, *pixmap);
}

void EditorView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect update = event->rect();
    painter.fillRect(update, colorFromIndex(0));
    const EditorGrid& g = grid();
    const int p = pitch();
    // The closing line lies past the last square: at pitch 21, x = 210 gives column 10 of ten,
    // which is clamped to 9.
    const int top = std::clamp(update.top() / p, 0, g.rows - 1), bottom = std::clamp(update.bottom() / p, 0, g.rows - 1);
    const int left = std::clamp(update.left() / p, 0, g.columns - 1), right = std::clamp(update.right() / p, 0, g.columns - 1);
    const QColor background = colorFromIndex(settings_.backgroundColor);
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            ++squaresDrawn_;
            const QRect square(c * p, r * p, p, p);
            const QPoint tileAt(square.left() + 1, square.top() + 1);
            const std::uint8_t w = g.at(r, c);
            if (w & CELL_WALL) drawTile(painter, Tile::wall, tileAt);
            if (w & CELL_TRASH) drawTile(painter, Tile::trash, tileAt);
            if (w & CELL_CAN) drawTile(painter, (w & CELL_TRASH) ? Tile::fullCan : Tile::emptyCan, tileAt);
            if (w & CELL_PLAYER) drawTile(painter, Tile::playerDown, tileAt);
            // An exact match, so a square that holds anything besides the background bit is not
            // painted over.
            if (w == CELL_BACKGROUND) painter.fillRect(square.adjusted(1, 1, 0, 0), background);
        }
    }
    if (!shown_ && update.intersects(squareRect(editor_.cursorRow(), editor_.cursorCol()))) {
        // Two colours, so the cursor shows on every tile and background.
        const QRect r = squareRect(editor_.cursorRow(), editor_.cursorCol()).adjusted(0, 0, -1, -1);
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.drawRect(r);
        painter.setPen(QPen(hasFocus() ? QColor(255, 0, 0) : QColor(128, 128, 128), 2));
        painter.drawRect(r.adjusted(2, 2, -1, -1));
    }
}

void EditorView::paintAt(QPoint point) {
    int row = 0, col = 0;
    if (!squareAt(point, row, col)) return;
    const int fromRow = editor_.cursorRow(), fromCol = editor_.cursorCol();
    editor_.setCursor(row, col);
    cursorMoved(fromRow, fromCol);
    const EditorChange change = editor_.paint(row, col, erasing_);
    if (!change.empty()) {
        this->changed(change);
        emit edited(change);
    }
}

void EditorView::mousePressEvent(QMouseEvent* event) {
    if (shown_ || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
    setFocus(Qt::MouseFocusReason);
    stroking_ = true;
    erasing_ = event->button() == Qt::RightButton;
    editor_.beginStroke();
    paintAt(event->position().toPoint());
}

void EditorView::mouseMoveEvent(QMouseEvent* event) {
    if (stroking_) paintAt(event->position().toPoint());
}

void EditorView::mouseReleaseEvent(QMouseEvent*) {
    if (!stroking_) return;
    stroking_ = false;
    editor_.endStroke();
    emit strokeEnded();
}

// The pointer is good only during this call, so a listener must handle the key at once.
void EditorView::keyPressEvent(QKeyEvent* event) { emit keyPressed(event); }
