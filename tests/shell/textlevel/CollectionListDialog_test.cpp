#include "shell/textlevel/CollectionListDialog.h"

#include "shell/help/HelpKeyFilter.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kThree =
    "Title: Near\n#####\n#@$.#\n#####\n\n"
    "######\n#@$ .#\n#    #\n######\n\n"
    "; Far\n#######\n#@$ $.#\n#    .#\n#######\n";

class CollectionList : public ::testing::Test {
protected:
    void SetUp() override { frame.show(); }

    // Runs the list of kThree; `act` works on it while it is open and must end it.
    std::optional<std::size_t> run(const std::function<void(QDialog&, QTreeView&)>& act) {
        QTimer::singleShot(0, [&act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* list = dialog->findChild<QTreeView*>("levelList");
            ASSERT_NE(list, nullptr);
            act(*dialog, *list);
            if (dialog->isVisible()) dialog->reject();  // never leave a test hanging
        });
        return runCollectionListDialog(&frame, collection, "three.xsb");
    }

    static std::vector<std::string> row(QTreeView& list, int r) {
        std::vector<std::string> cells;
        for (int c = 0; c < list.model()->columnCount(); ++c)
            cells.push_back(list.model()->index(r, c).data().toString().toStdString());
        return cells;
    }

    LevelCollection collection = *parseCollection(kThree).collection;
    QMainWindow frame;
};

TEST_F(CollectionList, ShowsNumberTitleSizeAndPiecesOfEveryLevel) {
    const auto chosen = run([](QDialog& dialog, QTreeView& list) {
        EXPECT_EQ(dialog.windowTitle(), "three.xsb");
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.property(kHelpPanelProperty).toInt(), kCollectionListHelpPanel);
        EXPECT_EQ(list.model()->rowCount(), 3);
        std::vector<std::string> headings;
        for (int c = 0; c < list.model()->columnCount(); ++c)
            headings.push_back(list.model()->headerData(c, Qt::Horizontal).toString().toStdString());
        EXPECT_EQ(headings, (std::vector<std::string>{"No.", "Title", "Size", "Pieces"}));
        EXPECT_EQ(row(list, 0), (std::vector<std::string>{"1", "Near", "5 x 3", "1"}));
        EXPECT_EQ(row(list, 1), (std::vector<std::string>{"2", "", "6 x 4", "1"}));
        EXPECT_EQ(row(list, 2), (std::vector<std::string>{"3", "Far", "7 x 4", "2"}));
        EXPECT_EQ(list.currentIndex().row(), 0);
        EXPECT_EQ(dialog.focusWidget(), &list);  // the keys go to the list at once
        dialog.reject();
    });
    EXPECT_FALSE(chosen);
}

TEST_F(CollectionList, KeysAndTheMouseChooseALevel) {
    struct Case {
        const char* name;
        std::function<void(QDialog&, QTreeView&)> act;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"Down and Enter",
         [](QDialog&, QTreeView& list) {
             QTest::keyClick(&list, Qt::Key_Down);
             QTest::keyClick(&list, Qt::Key_Return);
         },
         1},
        {"End and Enter",
         [](QDialog&, QTreeView& list) {
             QTest::keyClick(&list, Qt::Key_End);
             QTest::keyClick(&list, Qt::Key_Enter);
         },
         2},
        {"Escape", [](QDialog&, QTreeView& list) { QTest::keyClick(&list, Qt::Key_Escape); }, std::nullopt},
        {"a double click",
         [](QDialog&, QTreeView& list) {
             const QPoint at = list.visualRect(list.model()->index(2, 1)).center();
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
         },
         2},
        {"Play",
         [](QDialog& dialog, QTreeView& list) {
             list.setCurrentIndex(list.model()->index(1, 0));
             dialog.findChild<QPushButton*>("playButton")->click();
         },
         1},
        {"Cancel", [](QDialog& dialog, QTreeView&) { dialog.findChild<QPushButton*>("cancelButton")->click(); },
         std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.act), c.chosen) << c.name;
}

// Levels 1 and 3 cannot be played: greyed, with their reasons; the keys reach them, so that a
// screen reader reads the reason, but Enter does not play them.
const char* const kTwoBad =
    "Title: No figure\n#####\n#$ .#\n#####\n\n"
    "Title: Good\n#####\n#@$.#\n#####\n\n"
    "#####\n#@p.#\n#$ .#\n#####\n\n"
    "Title: Good too\n#####\n#.$@#\n#####\n";

TEST_F(CollectionList, LevelsThatCannotBePlayedAreGreyedWithTheirReasons) {
    collection = *parseCollection(kTwoBad).collection;
    struct Case {
        const char* name;
        std::function<void(QDialog&, QTreeView&)> act;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"the list opens on the first level that can be played",
         [](QDialog&, QTreeView& list) {
             EXPECT_EQ(list.currentIndex().row(), 1);
             EXPECT_EQ(row(list, 0), (std::vector<std::string>{"1", "No figure (cannot be played: it has no figure)",
                                                               "5 x 3", "0"}));
             EXPECT_EQ(row(list, 2)[1], "(cannot be played: it has 2 figures)");
             EXPECT_TRUE(list.model()->index(0, 1).data(Qt::ForegroundRole).isValid()) << "greyed";
             EXPECT_FALSE(list.model()->index(1, 1).data(Qt::ForegroundRole).isValid());
             for (const int role : {int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)})
                 EXPECT_EQ(list.model()->index(2, 1).data(role).toString().toStdString(),
                           "Cannot be played: it has 2 figures");
             EXPECT_EQ(list.accessibleName().toStdString(), "Levels");
             QTest::keyClick(&list, Qt::Key_Return);
         },
         1},
        {"Down reaches a greyed level, where Enter plays nothing, and then the next",
         [](QDialog& dialog, QTreeView& list) {
             QTest::keyClick(&list, Qt::Key_Down);
             EXPECT_EQ(list.currentIndex().row(), 2);
             QTest::keyClick(&list, Qt::Key_Return);
             EXPECT_TRUE(dialog.isVisible());
             QTest::keyClick(&list, Qt::Key_Down);
             QTest::keyClick(&list, Qt::Key_Return);
         },
         3},
        {"a double click on a greyed level chooses nothing",
         [](QDialog& dialog, QTreeView& list) {
             const QPoint at = list.visualRect(list.model()->index(2, 1)).center();
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
             EXPECT_TRUE(dialog.isVisible());
             EXPECT_EQ(list.currentIndex().row(), 2) << "reached, to be read";
             dialog.reject();
         },
         std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.act), c.chosen) << c.name;
}

// Titles come cut from the reader: ten titles of ten million bytes open as quickly as short ones.
TEST_F(CollectionList, LongTitlesAreShownCut) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "Title: " + std::string(10'000'000, 'w') + "\n#####\n#@$.#\n#####\n\n";
    collection = *parseCollection(text).collection;
    const auto chosen = run([](QDialog& dialog, QTreeView& list) {
        EXPECT_EQ(row(list, 9)[1], std::string(kMaxTitleBytes, 'w'));
        dialog.reject();
    });
    EXPECT_FALSE(chosen);
}

}  // namespace
