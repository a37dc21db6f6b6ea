#include "shell/view/BoardView.h"

#include "game/GameSession.h"
#include "shell/view/BoardAccessible.h"
#include "shell/view/BoardColours.h"
#include "shell/view/ColorTable.h"
#include "shell/lang/QtTextTranslator.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

std::int16_t clampIndex(int value, int last) { return static_cast<std::int16_t>(std::clamp(value, 0, last)); }

}  // namespace

BoardView::BoardView(GameSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    // The board holds the keyboard focus, so that a screen reader follows what happens on it; the
    // move keys are window-wide accelerators and reach the rules before any key handling here.
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel of an update rectangle is painted, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installBoardAccessibility();
}

void BoardView::announceState() {
    const Board& board = session_.board;
    const int rows = board.present() ? board.lastRow + 1 : 0;
    const int columns = board.present() ? board.lastCol + 1 : 0;
    const bool resized = rows != announcedRows_ || columns != announcedColumns_;
    announcedRows_ = rows;
    announcedColumns_ = columns;
    // While no assistive technology listens a move sends nothing; the description is made only
    // when one asks for it.
    if (!resized && !QAccessible::isActive()) return;
    announceBoard(this, resized);
    scheduleSpeech();
}

void BoardView::tell(const QString& words) {
    if (words.isEmpty()) return;
    words_ = words_.isEmpty() ? words : spokenTogether(words_, words);
    scheduleSpeech();
}

void BoardView::scheduleSpeech() {
    // Words and allocations only while someone listens; a move on its own allocates nothing.
    if (speechDue_ || !QAccessible::isActive()) return;
    speechDue_ = true;
    QMetaObject::invokeMethod(this, &BoardView::speak, Qt::QueuedConnection);
}

void BoardView::speak() {
    speechDue_ = false;
    const QString words = std::exchange(words_, QString());
    // A dialog or menu that has the focus now speaks for itself.
    if (!hasFocus() || !isActiveWindow()) return;
    speakPosition(this, words);
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    scheduleSpeech();
}

void BoardView::followColours() {
    const BoardColours colours = chosenColours(session_.settings.boardColours, QGuiApplication::palette());
    if (colours == colours_) return;
    colours_ = colours;
    update();
}

bool BoardView::event(QEvent* event) {
    // A desktop turned dark or light while the game runs: the board follows where so chosen.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::ThemeChange)
        followColours();
    // The keypad's arrows are the screen reader's own review keys while it runs; Qt would
    // otherwise take them for the arrow accelerators.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::KeypadModifier) && keypadKept_ && keypadKept_()) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void BoardView::setTileGeometry(std::int16_t tileSize) {
    tileSize_ = tileSize;
    cellWidth_ = tileSize + 1;
    cellHeight_ = tileSize + 1;
}

void BoardView::setCentred(bool centred) {
    if (centred == centred_) return;
    centred_ = centred;
    update();
}

int BoardView::leftGap() const {
    if (!centred_ || !session_.board.present()) return 0;
    return std::max((width() - (session_.board.lastCol + 1) * cellWidth_) / 2, 0);
}

int BoardView::bottomGap() const {
    if (!centred_ || !session_.board.present()) return 0;
    return std::max((height() - (session_.board.lastRow + 1) * cellHeight_) / 2, 0);
}

QRect BoardView::squareRect(int row, int col) const {
    // The board's bottom row lies on the widget's bottom edge, or as far above it as it is centred.
    const int top = height() - bottomGap() - (session_.board.lastRow - row + 1) * cellHeight_;
    return QRect(leftGap() + col * cellWidth_, top, cellWidth_, cellHeight_);
}

bool BoardView::squareAt(QPoint point, int& row, int& col) const {
    const Board& board = session_.board;
    const int x = point.x() - leftGap();
    const int bottom = height() - bottomGap();
    if (!board.present() || cellWidth_ <= 0 || cellHeight_ <= 0 || x < 0 || point.y() >= bottom) return false;
    // The inverse of squareRect: rows count up from the board's bottom edge.
    const int fromBottom = bottom - 1 - point.y();
    row = board.lastRow - fromBottom / cellHeight_;
    col = x / cellWidth_;
    return row >= 0 && col <= board.lastCol;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    int row = 0, col = 0;
    if (event->button() == Qt::LeftButton && squareAt(event->position().toPoint(), row, col)) emit squareClicked(row, col);
}

void BoardView::invalidateSquare(std::int16_t row, std::int16_t col) { update(squareRect(row, col)); }

void BoardView::paintEvent(QPaintEvent* event) {
    ++paints_;
    paintBoard(event->rect());
    if (afterPaint_) QTimer::singleShot(0, this, std::exchange(afterPaint_, nullptr));
}

void BoardView::paintBoard(const QRect& update) {
    std::lock_guard lock(session_.boardLock);
    // Loading before the painter begins: the load refits the window, which must not happen
    // while this widget is being painted. The filled colour 0 below is the same either way.
    if (!session_.board.present() && loadLevel_) loadLevel_();

    QPainter painter(this);
    paintRatio_ = devicePixelRatioF();
    painter.fillRect(update, floorColour(colours_));
    const Board& board = session_.board;
    if (!board.present() || cellWidth_ <= 0 || cellHeight_ <= 0) return;

    // The update rectangle with the origin at the board's lower left, right and top edges excluded.
    const int clientHeight = height() - bottomGap();
    const int xLeft = std::max(update.left() - leftGap(), 0);
    const int xRight = std::max(update.left() + update.width() - leftGap(), 0);
    const int yBottom = clientHeight - (update.top() + update.height());
    const int yTop = clientHeight - update.top();

    const int lastRow = board.lastRow;
    const int lastCol = board.lastCol;
    const std::int16_t lastVisited = clampIndex(lastRow - yBottom / cellHeight_, lastRow);
    const std::int16_t firstVisited = clampIndex(lastRow - yTop / cellHeight_, lastRow);
    const std::int16_t highCol = clampIndex(xRight / cellWidth_, lastCol);
    const std::int16_t lowCol = clampIndex(xLeft / cellWidth_, lastCol);
    const int tileSize = tileSize_;
    const QColor background = colorFromIndex(session_.settings.backgroundColor);

    for (int r = firstVisited; r <= lastVisited; ++r) {
        for (int col = lowCol; col <= highCol; ++col) {
            ++squaresDrawn_;
            const QRect square = squareRect(r, col);
            // Visited, but wholly clipped away: drawing it would change nothing on the screen.
            if (!square.intersects(update)) continue;
            // The tile sits one pixel right of and above the square's lower-left corner, so the
            // square's left column and bottom row stay colour 0: the grid.
            const QPoint tileAt(square.left() + 1, square.bottom() - tileSize);
            const Cell& cell = cellAt(board, r, col);
            if (cell.wall) drawTile(painter, Tile::wall, tileAt);
            if (cell.trash) drawTile(painter, Tile::trash, tileAt);
            if (cell.can) drawTile(painter, cell.trash ? Tile::fullCan : Tile::emptyCan, tileAt);
            if (cell.player) drawPlayer(painter, tileAt);
            if (cell.background) painter.fillRect(square, background);
        }
    }
    paintMarks(painter);
}

void BoardView::paintMarks(QPainter& painter) {
    const AssistMarks& marks = session_.marks;
    if (!marks.hintShown() && !marks.lostShown()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int tile = std::max(tileSize_, 4);
    const QColor hint = hintColour(colours_);
    // The walk in dots, the piece to push framed with an arrow the way it goes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(hint);
    for (const MarkedSquare& s : marks.walk) painter.drawEllipse(QRectF(squareRect(s.row, s.col)).center(), tile / 6.0, tile / 6.0);
    if (marks.hintShown()) {
        const QRectF r = QRectF(squareRect(marks.piece.row, marks.piece.col)).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(hint, std::max(2.0, tile / 9.0)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        constexpr double kDx[4] = {0, 0, 1, -1}, kDy[4] = {-1, 1, 0, 0};
        const QPointF c = r.center(), d(kDx[marks.pushDirection], kDy[marks.pushDirection]);
        const QPointF side(-d.y(), d.x());
        const double len = r.width() * 0.45;
        const QPointF tip = c + d * len, back = c - d * (len * 0.2);
        painter.setBrush(hint);
        painter.drawPolygon(QPolygonF({tip, back + side * (len * 0.5), back - side * (len * 0.5)}));
    }
    painter.setPen(QPen(lostColour(colours_), std::max(2.0, tile / 8.0)));
    painter.setBrush(Qt::NoBrush);
    for (const MarkedSquare& s : marks.deadPieces) {
        const QRectF r = QRectF(squareRect(s.row, s.col)).adjusted(3, 3, -3, -3);
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
    }
    if (marks.boardLost) {
        const Board& board = session_.board;
        const QRect all = squareRect(0, 0).united(squareRect(board.lastRow, board.lastCol));
        painter.drawRect(QRectF(all).adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

void BoardView::drawTile(QPainter& painter, Tile tile, QPoint topLeft) {
    if (const QPixmap* pixmap = tiles_.tile(tile, tileSize_, paintRatio_, colours_))
        painter.drawPixmap(topLeft, *pixmap);
}

void BoardView::drawPlayer(QPainter& painter, QPoint topLeft) {
    // All four pictures are made ready first, right, left, up, down; one missing hides the figure.
    for (Tile t : {Tile::playerRight, Tile::playerLeft, Tile::playerUp, Tile::playerDown}) {
        if (!tiles_.tile(t, tileSize_, paintRatio_, colours_)) return;
    }
    switch (session_.facing) {
        case FACING_LEFT: drawTile(painter, Tile::playerLeft, topLeft); break;
        case FACING_RIGHT: drawTile(painter, Tile::playerRight, topLeft); break;
        case FACING_UP: drawTile(painter, Tile::playerUp, topLeft); break;
        case FACING_DOWN: drawTile(painter, Tile::playerDown, topLeft); break;
        default: break;  // an unknown facing draws no figure
    }
}
