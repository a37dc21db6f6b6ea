#pragma once

#include <QAccessibleWidget>

#include <map>
#include <utility>

class BoardView;
struct GameSession;

// What a screen reader gets of the board: a table named "Board" whose description tells the level,
// where the figure stands, how many pieces lie on cans and the moves; its cells, one per square,
// say what the square holds. Cells are made when asked for and kept until the board changes size.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BoardAccessible(BoardView* view, GameSession& session);
    ~BoardAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    // The figure's square while the board has the focus.
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int rowCount() const override;
    int columnCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    BoardView* view() const;
    GameSession& session() const { return session_; }
    // Drops the cells made so far: the board has another size.
    void forgetCells();
    // What the figure's square says beside its name: the last move's words and the position.
    QString spoken() const { return spoken_; }
    // Gives the figure's square `spoken` as a new object (a reader reads a focus it already has
    // as no change), and returns it.
    QAccessibleInterface* renewFigureCell(const QString& spoken);

private:
    GameSession& session_;
    QString spoken_;
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;  // by row and column
};

// The board's description: "Level 3: figure at row 4, column 5; 2 of 3 pieces on cans; moves 17".
QString boardDescription(const GameSession& session);
// What square (row, column) holds, in words: "wall", "trash on a can", "figure", "floor", ...
QString squareDescription(const GameSession& session, int row, int column);

// Tells assistive technology that the board changed: the description always, the cells' table
// when the board has another size than before; the platform drops them while none listens.
void announceBoard(BoardView* view, bool resized);

// `first` and `then` as one spoken text: "%1. %2", with no second stop after a sentence's own.
QString spokenTogether(const QString& first, const QString& then);

// Tells a screen reader the position through a focus event of the figure's square, whose
// description is `words` (what the last move did, may be empty) followed by the board's.
void speakPosition(BoardView* view, const QString& words);

// Makes Qt's accessibility give every BoardView a BoardAccessible; once is enough.
void installBoardAccessibility();
