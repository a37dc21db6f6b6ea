#include "shell/textlevel/OpenLevelDialog.h"

#include "shell/textlevel/FileDetailsInLanguage.h"

#include "shell/help/HelpKeyFilter.h"
#include "shell/help/HelpManager.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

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

    FileDialogResult result{.shown = true, .ok = false, .path = {}};
    if (dialog.exec() != QDialog::Accepted) return result;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return result;
    result.ok = true;
    result.path = QFile::encodeName(QFileInfo(files.first()).absoluteFilePath()).toStdString();
    return result;
}
