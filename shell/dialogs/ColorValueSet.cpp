#include "shell/dialogs/ColorValueSet.h"

#include "shell/dialogs/ColorValueSetAccessible.h"
#include "shell/view/ColorTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int kFrame = 2;  // the border round the whole set
constexpr int kGap = 3;    // between cells, room for the selection mark

}  // namespace

ColorValueSet::ColorValueSet(int rows, int columns, QWidget* parent)
    : QWidget(parent), rows_(std::max(rows, 1)), columns_(std::max(columns, 1)),
      colorIndices_(static_cast<std::size_t>(rows_ * columns_), 0) {
    setFocusPolicy(Qt::StrongFocus);
    installColorValueSetAccessible();
}

bool ColorValueSet::contains(Item item) const {
    return item.row >= 1 && item.row <= rows_ && item.column >= 1 && item.column <= columns_;
}

std::size_t ColorValueSet::slot(Item item) const {
    return static_cast<std::size_t>((item.row - 1) * columns_ + (item.column - 1));
}

void ColorValueSet::setItem(Item item, std::uint16_t colorIndex) {
    if (!contains(item)) return;
    colorIndices_[slot(item)] = colorIndex;
    update(itemRect(item).adjusted(-kGap, -kGap, kGap, kGap));
}

std::uint16_t ColorValueSet::itemColorIndex(Item item) const {
    return contains(item) ? colorIndices_[slot(item)] : 0;
}

void ColorValueSet::selectItem(Item item) {
    if (!contains(item) || item == selected_) return;
    selected_ = item;
    update();
    announceColorSelection(this);
    emit selectionChanged();
}

QRect ColorValueSet::itemRect(Item item) const {
    const QRect inner = rect().adjusted(kFrame + kGap, kFrame + kGap, -(kFrame + kGap), -(kFrame + kGap));
    // Cells share the room evenly; the remainder is spread over the leading cells.
    const auto edge = [](int start, int length, int count, int i) { return start + (length + kGap) * i / count; };
    const int left = edge(inner.left(), inner.width(), columns_, item.column - 1);
    const int right = edge(inner.left(), inner.width(), columns_, item.column) - kGap;
    const int top = edge(inner.top(), inner.height(), rows_, item.row - 1);
    const int bottom = edge(inner.top(), inner.height(), rows_, item.row) - kGap;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void ColorValueSet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    qDrawShadePanel(&painter, rect(), palette(), true, kFrame);
    for (int row = 1; row <= rows_; ++row) {
        for (int column = 1; column <= columns_; ++column) {
            const Item item{row, column};
            const QRect cell = itemRect(item);
            painter.fillRect(cell, colorFromIndex(itemColorIndex(item)));
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    // The selection: a white ring inside a black one round the cell, seen on every colour; the
    // focus mark inside the cell.
    const QRect cell = itemRect(selected_);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(-3, -3, 2, 2));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(cell.adjusted(-1, -1, 0, 0));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = cell.adjusted(2, 2, -2, -2);
        option.backgroundColor = colorFromIndex(itemColorIndex(selected_));
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void ColorValueSet::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The reader hears the selected colour, not only the list.
    announceColorSelection(this);
}

void ColorValueSet::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    for (int row = 1; row <= rows_; ++row) {
        for (int column = 1; column <= columns_; ++column) {
            if (itemRect({row, column}).adjusted(-1, -1, 1, 1).contains(event->position().toPoint())) {
                selectItem({row, column});
                return;
            }
        }
    }
}

void ColorValueSet::keyPressEvent(QKeyEvent* event) {
    Item next = selected_;
    switch (event->key()) {
    case Qt::Key_Left: next.column = std::max(1, next.column - 1); break;
    case Qt::Key_Right: next.column = std::min(columns_, next.column + 1); break;
    case Qt::Key_Up: next.row = std::max(1, next.row - 1); break;
    case Qt::Key_Down: next.row = std::min(rows_, next.row + 1); break;
    case Qt::Key_Home: next.column = 1; break;
    case Qt::Key_End: next.column = columns_; break;
    default: return QWidget::keyPressEvent(event);  // Enter and Tab belong to the dialog
    }
    selectItem(next);
}
