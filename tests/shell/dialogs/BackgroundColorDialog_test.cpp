#include "ModalDriver.h"

#include "shell/dialogs/ColorValueSet.h"
#include "shell/dialogs/Dialogs.h"

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

ColorValueSet* cells(TemplateDialog& d) { return d.controlAs<ColorValueSet>(401); }

void clickCell(TemplateDialog& d, int row, int column) {
    QTest::mouseClick(cells(d), Qt::LeftButton, {}, cells(d)->itemRect({row, column}).center());
}

void pressSet(TemplateDialog& d) { QTest::mouseClick(d.controlAs<QPushButton>(DID_OK), Qt::LeftButton); }

// Opens the dialog with pendingColor at 8, lets `choose` work it, and returns what pendingColor holds.
std::uint16_t chosenColor(const std::function<void(TemplateDialog&)>& choose, int expectedResult = 0) {
    std::uint16_t pendingColor = 8;
    EXPECT_EQ(whileOpen([&] { return runBackgroundColorDialog(nullptr, pendingColor); }, choose), expectedResult);
    return pendingColor;
}

TEST(BackgroundColorDialog, CellsShowTheirColourIndicesInTheTableColours) {
    chosenColor([](TemplateDialog& d) {
        const std::vector<std::vector<int>> indices = {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 0}};
        for (int row = 1; row <= 2; ++row) {
            for (int column = 1; column <= 8; ++column) {
                EXPECT_EQ(cells(d)->itemColorIndex({row, column}), indices[row - 1][column - 1]) << row << "," << column;
            }
        }
        // What the player sees, away from the selection mark of the first cell.
        const QImage picture = cells(d)->grab().toImage();
        const auto seen = [&](int row, int column) {
            return QColor(picture.pixel(cells(d)->itemRect({row, column}).center())).rgb();
        };
        EXPECT_EQ(seen(1, 3), QColor(255, 0, 255).rgb());
        EXPECT_EQ(seen(1, 8), QColor(128, 128, 128).rgb());
        EXPECT_EQ(seen(2, 6), QColor(128, 128, 0).rgb());
        EXPECT_EQ(seen(2, 7), QColor(204, 204, 204).rgb());
        EXPECT_EQ(seen(2, 8), QColor(255, 255, 255).rgb());
        pressSet(d);
    });
}

TEST(BackgroundColorDialog, SetDeliversTheIndexTheChosenCellShows) {
    struct Case {
        std::string how;
        std::function<void(TemplateDialog&)> choose;
        std::uint16_t color;
    };
    const std::vector<Case> cases = {
        {"no click: the first cell", [](TemplateDialog& d) { pressSet(d); }, 1},
        {"click on the last cell", [](TemplateDialog& d) { clickCell(d, 2, 8); pressSet(d); }, 0},
        {"click on the cell before it", [](TemplateDialog& d) { clickCell(d, 2, 7); pressSet(d); }, 15},
        {"click, then Enter", [](TemplateDialog& d) { clickCell(d, 1, 5); QTest::keyClick(&d, Qt::Key_Return); }, 5},
        {"double click does not end it",
         [](TemplateDialog& d) {
             QTest::mouseDClick(cells(d), Qt::LeftButton, {}, cells(d)->itemRect({2, 2}).center());
             EXPECT_TRUE(d.isVisible());
             pressSet(d);
         },
         10},
        {"arrows: right twice",
         [](TemplateDialog& d) {
             cells(d)->setFocus();
             QTest::keyClick(cells(d), Qt::Key_Right);
             QTest::keyClick(cells(d), Qt::Key_Right);
             QTest::keyClick(cells(d), Qt::Key_Return);
         },
         3},
        {"arrows: down to the end, and no further",
         [](TemplateDialog& d) {
             for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Right}) {
                 QTest::keyClick(cells(d), key);
             }
             EXPECT_EQ(cells(d)->selectedItem(), (ColorValueSet::Item{2, 8}));
             pressSet(d);
         },
         0},
        {"arrows: back from a click",
         [](TemplateDialog& d) {
             clickCell(d, 2, 3);
             QTest::keyClick(cells(d), Qt::Key_Up);
             QTest::keyClick(cells(d), Qt::Key_Left);
             pressSet(d);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(chosenColor(c.choose), c.color);
    }
}

TEST(BackgroundColorDialog, TheSelectionIsVisible) {
    chosenColor([](TemplateDialog& d) {
        clickCell(d, 1, 4);
        const QRect cell = cells(d)->itemRect({1, 4});
        const QImage picture = cells(d)->grab().toImage();
        const QRgb mark = picture.pixel(cell.left() - 1, cell.center().y());
        const QRgb unmarked = picture.pixel(cells(d)->itemRect({1, 6}).left() - 1, cell.center().y());
        EXPECT_NE(mark, unmarked);
        pressSet(d);
    });
}

TEST(BackgroundColorDialog, CancelEscapeAndCloseLeavePendingColorAlone) {
    const std::vector<std::function<void(TemplateDialog&)>> ways = {
        [](TemplateDialog& d) { QTest::mouseClick(d.controlAs<QPushButton>(DID_CANCEL), Qt::LeftButton); },
        [](TemplateDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TemplateDialog& d) { d.close(); },
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chosenColor([&](TemplateDialog& d) { clickCell(d, 2, 8); ways[i](d); }, 1), 8);
    }
}

}  // namespace
