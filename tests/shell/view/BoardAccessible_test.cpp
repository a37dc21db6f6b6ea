#include "game/Moves.h"
#include "shell/view/BoardAccessible.h"
#include "tests/shell/view/ViewFixture.h"

#include <QAccessible>

#include <gtest/gtest.h>


namespace {

// Two pieces, so that one push leaves the level unfinished.
constexpr const char* kRoom =
    "XXXXXX\n"
    "XMTC X\n"
    "XTC  X\n"
    "XXXXXX\n";

TEST(BoardAccessible, TheBoardIsANamedTableWhoseDescriptionTellsThePosition) {
    ViewFixture f;
    f.show(kRoom, 18);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&f.view);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_EQ(board->text(QAccessible::Description),
              "Level 1: figure at row 2, column 2; 0 of 2 pieces on cans; moves 0");
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 6);
    EXPECT_EQ(board->childCount(), 24);
    const struct {
        int row, column;
        const char* says;
    } squares[] = {{0, 0, "wall"}, {1, 1, "figure"}, {1, 2, "trash"}, {1, 3, "empty can"}, {1, 4, "floor"}};
    for (const auto& s : squares) {
        QAccessibleInterface* cell = table->cellAt(s.row, s.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), s.says) << s.row << "," << s.column;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(board->indexOfChild(cell), s.row * 6 + s.column);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), s.row);
    }
    EXPECT_EQ(table->cellAt(4, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 6), nullptr);
}

TEST(BoardAccessible, AMoveChangesTheDescriptionAndIsAnnounced) {
    ViewFixture f;
    f.show(kRoom, 18);
    f.view.announceState();
    onDirection(f.session, f.host, CMD_RIGHT);
    f.view.announceState();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&f.view);
    EXPECT_EQ(board->text(QAccessible::Description),
              "Level 1: figure at row 2, column 3; 1 of 2 pieces on cans; moves 1");
    EXPECT_EQ(board->tableInterface()->cellAt(1, 3)->text(QAccessible::Name), "trash on a can");
}

TEST(BoardAccessible, ANewBoardOfAnotherSizeResetsTheCells) {
    ViewFixture f;
    f.show(kRoom, 18);
    f.view.announceState();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&f.view);
    ASSERT_NE(board->tableInterface()->cellAt(1, 5), nullptr);
    ASSERT_EQ(board->tableInterface()->cellAt(2, 2)->text(QAccessible::Name), "empty can");
    f.show("XXXXX\nXMT X\nX C X\nXXXXX\n", 18);
    f.view.announceState();
    EXPECT_EQ(board->tableInterface()->columnCount(), 5);
    EXPECT_EQ(board->tableInterface()->cellAt(1, 5), nullptr);
    EXPECT_EQ(board->tableInterface()->cellAt(2, 2)->text(QAccessible::Name), "empty can");
    EXPECT_EQ(board->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), "floor");
}

// The headers a screen reader reads out beside each square, and the squares outside the walls.
TEST(BoardAccessible, RowsAndColumnsAreNamedAndTheOutsideReadsAsOutside) {
    ViewFixture f;
    f.show("BXXXXXB\n"
           "XXMTC X\n"
           "BXXXXXB\n",
           18);
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&f.view)->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_EQ(table->rowDescription(row), QStringLiteral("Row %1").arg(row + 1));
    for (int column = 0; column < table->columnCount(); ++column)
        EXPECT_EQ(table->columnDescription(column), QStringLiteral("Column %1").arg(column + 1));
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "outside");
    EXPECT_EQ(table->cellAt(2, 6)->text(QAccessible::Name), "outside");
    EXPECT_EQ(table->cellAt(1, 5)->text(QAccessible::Name), "floor");
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "wall");
}

}  // namespace
