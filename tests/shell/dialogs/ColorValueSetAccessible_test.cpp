/*
 * Checks what a screen reader learns from the colour grid through Qt's accessibility interface.
 * One test reads the tree directly: the set is a list, its cells are list items, and the selected
 * colour's name is the list's value. The other presses keys and looks at the events Qt sends,
 * which a handler collects in a vector that the test owns. Both build the same grid, where child
 * numbers run from 0 along the rows.
 */
#include "shell/dialogs/ColorValueSet.h"
#include "shell/dialogs/ColorValueSetAccessible.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The events the set sends, as the reader's bridge gets them: type, child and the value told.
struct Heard {
    QAccessible::Event type;
    int child;
    QString value;
};
// The update handler is a plain function and can't capture, so it finds the test's vector through
// this pointer; while it is null, events are dropped.
std::vector<Heard>* heard = nullptr;

void record(QAccessibleEvent* event) {
    if (!heard) return;
    QString value;
    // The cast holds only for this event type, whose class carries a value; for other types the
    // text stays empty.
    if (event->type() == QAccessible::ValueChanged) value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    heard->push_back({event->type(), event->child(), value});
}

// The set as the background colour dialog has it: two rows of eight, the colour indices in order.
struct SetFixture {
    ColorValueSet set{2, 8};
    SetFixture() {
        // Rows and columns count from 1, colours from 0: i = 9 gives row 2, column 2.
        for (int i = 0; i < 16; ++i) set.setItem({i / 8 + 1, i % 8 + 1}, static_cast<std::uint16_t>(i));
        set.resize(320, 80);
        set.show();
    }
};

TEST(ColorValueSetAccessible, IsAListOfNamedColoursWithTheSelectedOneAsItsValue) {
    SetFixture f;
    f.set.selectItem({2, 1});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&f.set);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 16);
    const char* names[] = {"White", "Blue", "Red", "Pink", "Green", "Cyan", "Yellow", "Black",
                           "Dark grey", "Dark blue", "Dark red", "Dark pink", "Dark green", "Dark cyan", "Brown", "Pale grey"};
    for (int i = 0; i < 16; ++i) {
        QAccessibleInterface* cell = list->child(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::ListItem);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), names[i]);
        // Row 2, column 1 is child (2 - 1) * 8 + 0 = 8, so just that cell may report itself
        // selected.
        EXPECT_EQ(cell->state().selected, i == 8) << names[i];
        EXPECT_EQ(cell->parent(), list);
        EXPECT_EQ(list->indexOfChild(cell), i);
        // Hit testing must agree with the cell's own rectangle: its centre leads back to the same
        // interface.
        EXPECT_EQ(list->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    EXPECT_EQ(list->text(QAccessible::Value).toStdString(), "Dark grey");
    EXPECT_EQ(list->child(3), list->child(3)) << "a cell keeps its interface";
}

// Qt sends accessibility events only through a bridge to a running bus (tools/test-services.sh).
TEST(ColorValueSetAccessible, ASelectionMovedByKeysIsToldWithItsColour) {
    if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility bridge: Qt sends no events";
    std::vector<Heard> events;
    heard = &events;
    const auto before = QAccessible::installUpdateHandler(record);
    QAccessible::setActive(true);
    {
        SetFixture f;
        f.set.activateWindow();
        f.set.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.set.hasFocus(); }));
        // Showing and focusing the set can send events too; dropping them leaves those the keys
        // cause.
        events.clear();
        QTest::keyClick(&f.set, Qt::Key_Down);  // row 2, column 1: dark grey
        QTest::keyClick(&f.set, Qt::Key_Right);  // dark blue
        auto saw = [&](QAccessible::Event type, int child) {
            for (const Heard& h : events) {
                if (h.type == type && h.child == child) return true;
            }
            return false;
        };
        EXPECT_TRUE(saw(QAccessible::Selection, 8));
        EXPECT_TRUE(saw(QAccessible::Focus, 8));
        EXPECT_TRUE(saw(QAccessible::Selection, 9));
        EXPECT_TRUE(saw(QAccessible::Focus, 9));
        bool valueTold = false;
        // One match is enough, since the first key may tell a value of its own.
        for (const Heard& h : events) valueTold = valueTold || (h.type == QAccessible::ValueChanged && h.value == "Dark blue");
        EXPECT_TRUE(valueTold);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&f.set);
        ASSERT_NE(list->focusChild(), nullptr);
        EXPECT_EQ(list->focusChild()->text(QAccessible::Name).toStdString(), "Dark blue");
        EXPECT_TRUE(list->focusChild()->state().focused);
    }
    // The set is destroyed before this, while the handler's vector still exists.
    QAccessible::installUpdateHandler(before);
    heard = nullptr;
}

}  // namespace
