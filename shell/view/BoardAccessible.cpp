/*
 * Turns the session's board into a table with cells that assistive technology can walk. Qt calls
 * boardFactory for a view; the resulting BoardAccessible makes BoardCell objects on demand,
 * registers them with Qt and keeps only their ids. Cells store no text: they read the session at
 * each question, with boardLock held by text(), since the two description functions take no lock
 * themselves. Changes go out through announceBoard and speakPosition, the second putting a fresh
 * cell in the figure's place before it sends the focus event.
 */
#include "shell/view/BoardAccessible.h"

#include "game/GameSession.h"
#include "core/text/Localised.h"
#include "shell/lang/QtTextTranslator.h"
#include "shell/view/BoardView.h"

#include <mutex>

namespace {

// lastRow and lastCol are indexes, so a lastRow of 9 means 10 rows. Without a board both counts
// are 0, which leaves the table childless and its cells invalid.
int rowsOf(const GameSession& session) { return session.board.present() ? session.board.lastRow + 1 : 0; }
int columnsOf(const GameSession& session) { return session.board.present() ? session.board.lastCol + 1 : 0; }

// One square of the board for assistive technology: its words, its place and its rectangle.
class BoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCell(BoardAccessible* table, int row, int column) : table_(table), row_(row), column_(column) {}

    bool isValid() const override { return row_ < table_->rowCount() && column_ < table_->columnCount(); }
    // A cell has no QObject behind it, so Qt knows it only by the id it gets on registration.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.focusable = true;
        s.focused = isFigure() && table_->view()->hasFocus();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        // Checked before the board is read: the board may have shrunk or gone since this cell was
        // made.
        if (!isValid()) return {};
        std::lock_guard lock(table_->session().boardLock);
        if (t == QAccessible::Name) return squareDescription(table_->session(), row_, column_);
        if (t == QAccessible::Description && isFigure()) {
            // Empty until renewFigureCell has stored something; the plain board description stands
            // in until then.
            const QString spoken = table_->spoken();
            return spoken.isEmpty() ? boardDescription(table_->session()) : spoken;
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const BoardView* view = table_->view();
        const QRect square = view->squareRect(row_, column_);
        // Accessibility rectangles are in screen coordinates, while squareRect answers in the
        // widget's own.
        return QRect(view->mapToGlobal(square.topLeft()), square.size());
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a void pointer, so the cast must pick the right base first: with two
        // bases, `this` itself need not be the address of the table cell part.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // QAccessibleTableCellInterface
    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int rowIndex() const override { return row_; }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override { return table_; }

private:
    bool isFigure() const {
        const GameSession& session = table_->session();
        return session.board.present() && session.playerRow == row_ && session.playerCol == column_;
    }

    // Not owned; nearly every method goes through it, so the table deletes its cells before it
    // goes itself.
    BoardAccessible* table_;
    int row_;
    int column_;
};

// Returns null for any object but a BoardView, which lets Qt try its other factories.
QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<BoardView*>(object);
    return view ? new BoardAccessible(view, view->session()) : nullptr;
}

}  // namespace

BoardAccessible::BoardAccessible(BoardView* view, GameSession& session)
    : QAccessibleWidget(view, QAccessible::Table), session_(session) {}

BoardAccessible::~BoardAccessible() { forgetCells(); }

BoardView* BoardAccessible::view() const { return static_cast<BoardView*>(widget()); }

QString BoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return shownText("Board", "Board");
    if (t == QAccessible::Description) {
        std::lock_guard lock(session_.boardLock);
        return boardDescription(session_);
    }
    return QAccessibleWidget::text(t);
}

int BoardAccessible::rowCount() const { return rowsOf(session_); }
int BoardAccessible::columnCount() const { return columnsOf(session_); }
int BoardAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* BoardAccessible::child(int index) const {
    const int columns = columnCount();
    // This check also guards the division: with no columns childCount() is 0, so every index is
    // turned away here. Indexes run row by row: with 10 columns, index 13 is row 1, column 3.
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = child ? dynamic_cast<const QAccessibleTableCellInterface*>(child) : nullptr;
    // A cell of another table would give a plausible but wrong index, so the parent is compared
    // too. This inverts child(): row 1, column 3 of 10 columns gives 13.
    if (cell == nullptr || child->parent() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    int row = 0, column = 0;
    if (!view()->squareAt(view()->mapFromGlobal(QPoint(x, y)), row, column)) return nullptr;
    return cellAt(row, column);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    auto it = cells_.find({row, column});
    if (it == cells_.end()) {
        // Registration hands the cell to Qt, which owns it until deleteAccessibleInterface is
        // called with its id. The same square thus gives the same object until the cell is
        // dropped.
        auto* cell = new BoardCell(const_cast<BoardAccessible*>(this), row, column);
        it = cells_.emplace(std::pair(row, column), QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

QString BoardAccessible::columnDescription(int column) const { return shownText("Board", "Column %1").arg(column + 1); }
QString BoardAccessible::rowDescription(int row) const { return shownText("Board", "Row %1").arg(row + 1); }

// The kind of change is not looked at: cells are keyed by row and column, and dropping them all
// costs only making them again when asked.
void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent*) { forgetCells(); }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    if (!view()->hasFocus() || !session_.board.present()) return nullptr;
    return cellAt(session_.playerRow, session_.playerCol);
}

QAccessibleInterface* BoardAccessible::renewFigureCell(const QString& spoken) {
    // Stored before the new cell is made, and kept even without a board; the figure's cell reads
    // it back through spoken().
    spoken_ = spoken;
    if (!session_.board.present()) return nullptr;
    const auto it = cells_.find({session_.playerRow, session_.playerCol});
    if (it != cells_.end()) {
        // Deleting frees the cell, so earlier pointers to it are dead; the map entry must go too,
        // or cellAt would look up an id that no longer exists.
        QAccessible::deleteAccessibleInterface(it->second);
        cells_.erase(it);
    }
    return cellAt(session_.playerRow, session_.playerCol);
}

void BoardAccessible::forgetCells() {
    for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

// The caller holds boardLock. One pass over the whole board counts the pieces and finds the
// figure; rows and columns count from 0 inside and from 1 in the text, so a figure at (3, 4) is
// told as row 4, column 5.
QString boardDescription(const GameSession& session) {
    const Board& board = session.board;
    if (!board.present()) return shownText("Board", "No level");
    int pieces = 0, onCans = 0, figureRow = 0, figureColumn = 0;
    for (int r = 0; r <= board.lastRow; ++r) {
        for (int c = 0; c <= board.lastCol; ++c) {
            const Cell& cell = cellAt(board, r, c);
            if (cell.trash) ++pieces, onCans += cell.can ? 1 : 0;
            if (cell.player) figureRow = r, figureColumn = c;
        }
    }
    const PlayedLevel& played = session.played;
    // A level from a collection is named by its file and place there, so index 2 adds ", Level 3"
    // to the file name; the others go by the session's level number, also raised by one.
    const std::string level =
        played.inCollection()
            ? played.fileName + formatted(localisedFormat("Status", ", Level %d"), static_cast<int>(played.index) + 1)
            : formatted(localisedFormat("Status", "Level %d"), session.level + 1);
    return shownText("Board", "%1: figure at row %2, column %3; %4 of %5 pieces on cans; moves %6")
        .arg(QString::fromStdString(level))
        .arg(figureRow + 1)
        .arg(figureColumn + 1)
        .arg(onCans)
        .arg(pieces)
        .arg(session.moves);
}

// The order of the tests matters: the figure and trash come before the bare can, so a can with
// something on it is never called empty. The caller holds boardLock and passes a square that lies
// on the board.
QString squareDescription(const GameSession& session, int row, int column) {
    const Cell& cell = cellAt(session.board, row, column);
    if (cell.wall) return shownText("Board", "wall");
    if (cell.player) return cell.can ? shownText("Board", "figure on a can") : shownText("Board", "figure");
    if (cell.trash) return cell.can ? shownText("Board", "trash on a can") : shownText("Board", "trash");
    if (cell.can) return shownText("Board", "empty can");
    if (cell.background) return shownText("Board", "outside");
    return shownText("Board", "floor");
}

void announceBoard(BoardView* view, bool resized) {
    if (resized) {
        // Whether or not anyone listens: a cell kept from the old board would name a wrong square.
        if (auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(view)))
            board->forgetCells();
        QAccessibleTableModelChangeEvent reset(view, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
    // The event carries no text; a reader that wants the new description asks text() for it.
    QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

QString spokenTogether(const QString& first, const QString& then) {
    const QString trimmed = first.trimmed();
    if (trimmed.endsWith(u'.') || trimmed.endsWith(u'!') || trimmed.endsWith(u'?'))
        return trimmed + QLatin1Char(' ') + then;
    // The two-argument arg() fills both places at once, so a "%2" inside the first text stays as
    // it is. "Pushed" and "Level 3" become "Pushed. Level 3", as "Pushed." does above. The pattern
    // goes through translation, so a language can join the two its own way.
    return shownText("Board", "%1. %2").arg(trimmed, then);
}

void speakPosition(BoardView* view, const QString& words) {
    auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(view));
    if (board == nullptr) return;
    QString spoken;
    {
        // The lock covers only the reading. It is released before the focus event, during which a
        // reader may call text(), which takes the lock itself.
        std::lock_guard lock(board->session().boardLock);
        spoken = boardDescription(board->session());
    }
    // Joining empty words would start the speech with a stray stop.
    if (!words.isEmpty()) spoken = spokenTogether(words, spoken);
    if (QAccessibleInterface* cell = board->renewFigureCell(spoken)) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void installBoardAccessibility() {
    // The static's initialiser runs on the first call only, so each further BoardView adds no
    // second factory.
    static const bool installed = (QAccessible::installFactory(boardFactory), true);
    (void)installed;
}
