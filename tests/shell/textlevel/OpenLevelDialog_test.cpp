#include "shell/textlevel/OpenLevelDialog.h"

#include "shell/help/HelpManager.h"
#include "shell/help/HelpWindow.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/QtWait.h"
#include "tests/support/TempDir.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Lines = std::vector<std::string>;

const FileDialogSetup kSetup{.title = "Open", .okText = "Open", .initialName = "*.SBX", .helpPanel = 4163, .folder = {}};

// A folder of candidate files as the current directory, a main window and its help.
class OpenDialog : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.sbx", "B.SBX", "c.Sbx", "d.txt", "e.XSB", "f.sok", "g.dat", "sbx"}) dir.write(name, "3 3\nXMX\n");
        std::filesystem::create_directory(dir.path() / "sub");
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir.path().string()));
        frame.show();
    }
    void TearDown() override { QDir::setCurrent(previous); }

    void setUpHelp(const std::string& library) { help.setupHelp(&frame, dir.write("help.HLP.txt", library)); }

    // Runs the dialog; `act` works on it while it is open and must end it.
    FileDialogResult run(const std::function<void(QFileDialog&)>& act) {
        QTimer::singleShot(0, [&act] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return;
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();  // never leave a test hanging
        });
        return runOpenLevelDialog(&frame, kSetup, help);
    }

    static QPushButton* helpButton(QFileDialog& dialog) { return dialog.findChild<QPushButton*>("helpButton"); }

    // The entries the dialog offers in its current folder, once its listing has come in.
    static std::set<std::string> offered(QFileDialog& dialog) {
        auto* view = dialog.findChild<QListView*>("listView");
        if (!view) return {};
        std::set<std::string> names;
        waitUntil([&] {
            names.clear();
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                const QModelIndex index = view->model()->index(row, 0, root);
                if (view->model()->flags(index) & Qt::ItemIsEnabled) names.insert(index.data().toString().toStdString());
            }
            return names.contains("sub") && names.size() >= 7;
        });
        return names;
    }

    TempDir dir;
    QString previous;
    QMainWindow frame;
    FakeMessages messages;
    HelpManager help{messages};
};

TEST_F(OpenDialog, OffersLevelFilesInAnyCaseAndReturnsTheFullPath) {
    const FileDialogResult result = run([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open");
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Open");
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        // Text levels and collections, in any case.
        EXPECT_EQ(offered(dialog), (std::set<std::string>{"B.SBX", "a.sbx", "c.Sbx", "d.txt", "e.XSB", "f.sok", "sub"}));
        // Typed as a user would; selectFile leaves a focused name field alone.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText("c.Sbx");
        static_cast<QDialog&>(dialog).accept();  // the Open button, checks included
    });
    EXPECT_TRUE(result.shown);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.path, dir.file("c.Sbx"));
}

// At its first size the list of files shows each of its columns in full beside the places.
TEST_F(OpenDialog, TheColumnsOfTheFileListFitAtTheFirstSize) {
    run([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.viewMode(), QFileDialog::Detail);
        auto* view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(waitUntil([&] { return view->isVisible() && view->model()->rowCount(view->rootIndex()) >= 7; }));
        QCoreApplication::processEvents();
        const QHeaderView* header = view->header();
        int needed = 0;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            needed += header->sectionSizeHint(i);
            if (i > 0) {
                EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i)) << "column " << i << " is cut";
            }
        }
        EXPECT_GE(view->viewport()->width(), needed);
        dialog.reject();
    });
}

TEST_F(OpenDialog, CancelReturnsNoFile) {
    const FileDialogResult result = run([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(result.shown);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.path.empty());
}

TEST_F(OpenDialog, HelpShowsPanel4163AndKeepsTheDialogOpen) {
    setUpHelp("@panel 4163 Opening a text level file\nChoose a file.\n@panel 101 Index\n@role index\n");
    run([&](QFileDialog& dialog) {
        QPushButton* button = helpButton(dialog);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        button->click();
        ASSERT_NE(help.window(), nullptr);
        EXPECT_EQ(help.window()->currentPanel(), 4163);
        EXPECT_TRUE(help.window()->isVisible());
        EXPECT_TRUE(dialog.isVisible());

        // The help window takes clicks while the dialog is open: here its Index button.
        auto* index = help.window()->findChild<QToolBar*>()->widgetForAction(help.window()->findChild<QAction*>("indexAction"));
        ASSERT_NE(index, nullptr);
        QTest::mouseClick(help.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          index->mapTo(help.window(), index->rect().center()));
        EXPECT_EQ(help.window()->currentPanel(), 101);

        // F1 in the dialog asks for the same panel.
        help.window()->hide();
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_TRUE(help.window()->isVisible());
        EXPECT_EQ(help.window()->currentPanel(), 4163);
    });
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OpenDialog, HelpThatFailsIsOwnedByTheFrameWithTheAlarm) {
    setUpHelp("@panel 2100 Scrubbix\nNo dialog help here.\n");
    run([&](QFileDialog& dialog) {
        helpButton(dialog)->click();
        EXPECT_TRUE(dialog.isVisible());
        // F1 in the dialog is the same request as its Help button.
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(messages.take(), (Lines{"message 13 frame alarm", "message 13 frame alarm"}));
}

TEST_F(OpenDialog, HelpDoesNothingWhileUnavailable) {
    run([&](QFileDialog& dialog) {
        helpButton(dialog)->click();
        QTest::keyClick(&dialog, Qt::Key_F1);
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(help.window(), nullptr);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
