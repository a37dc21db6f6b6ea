#include "shell/textlevel/OpenLevelDialog.h"

#include "shell/textlevel/FileDetailsInLanguage.h"

#include "shell/help/HelpKeyFilter.h"
#include "shell/help/HelpManager.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// The name column keeps at least this much room beside the others.
constexpr int kNameColumnWidth = 220;

// Qt's first size cuts the file list's last columns: each gets the width its heading or its
// entries ask for, and the dialog grows by what the list then lacks, within the screen.
void fitFileColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view) return;
    QHeaderView* header = view->header();
    int others = 0;
    for (int i = 1; i < header->count(); ++i) {
        if (header->isSectionHidden(i)) continue;
        const int width = std::max(header->sectionSizeHint(i), static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(i));
        header->resizeSection(i, width);
        others += width;
    }
    const int lacking = others + std::max(header->sectionSize(0), kNameColumnWidth) - view->viewport()->width();
    if (lacking <= 0) return;
    int width = dialog.width() + lacking;
    if (const QScreen* screen = dialog.screen()) width = std::min(width, screen->availableGeometry().width());
    dialog.resize(width, dialog.height());
    header->resizeSection(0, std::max(view->viewport()->width() - others, header->sectionSize(0)));
}

}  // namespace

FileDialogResult runOpenLevelDialog(QWidget* owner, const FileDialogSetup& setup, HelpManager& help) {
    // Qt's own dialog rather than the desktop's, so that it looks alike everywhere and has room for
    // a Help button that leaves it open.
    const QString folder = setup.folder.empty() ? QDir::currentPath() : QFile::decodeName(setup.folder.c_str());
    QFileDialog dialog(owner, QString::fromStdString(setup.title), folder);
    dialog.setObjectName("openLevelDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Modal to the main window only: the help window beside it stays usable.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(setup.okText));
    dialog.setProperty(kHelpPanelProperty, setup.helpPanel);
    dialog.setProxyModel(new FileDetailsInLanguage(&dialog));

    // The initial name is a pattern; Qt matches it without regard to case, so "*.SBX" also offers
    // level.sbx. Collections in the format players share come first, beside the text levels.
    const QString pattern = QString::fromStdString(setup.initialName);
    const QString collections = QStringLiteral("*.xsb *.sok *.txt *.slc");
    dialog.setNameFilters({QFileDialog::tr("Level files (%1 %2)").arg(pattern, collections),
                           QFileDialog::tr("Text levels (%1)").arg(pattern),
                           QFileDialog::tr("Level collections (%1)").arg(collections),
                           QFileDialog::tr("All files (*)")});
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);

    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* helpButton = buttons->addButton(QDialogButtonBox::Help);
        helpButton->setObjectName("helpButton");
        helpButton->setAutoDefault(false);
        const int panel = setup.helpPanel;
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, [&help, panel] { help.showHelpPanel(panel); });
    }

    // Once it is shown and laid out, inside its own event loop.
    QTimer::singleShot(0, &dialog, [&dialog] { fitFileColumns(dialog); });
    FileDialogResult result{.shown = true, .ok = false, .path = {}};
    if (dialog.exec() != QDialog::Accepted) return result;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return result;
    result.ok = true;
    result.path = QFile::encodeName(QFileInfo(files.first()).absoluteFilePath()).toStdString();
    return result;
}
