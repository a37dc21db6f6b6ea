/*
 * Asks the level maker for a room size, for the settings of a generated room, or for where and how
 * to save. Each of these functions builds a form on a local QDialog, lets run() add the buttons
 * and show it, and reads the answers only after OK; Cancel gives an empty optional. Nothing is
 * saved or generated here: earlier answers come in as parameters to fill the fields, and the new
 * ones go back to the caller.
 */
#include "shell/editor/EditorDialogs.h"

#include "game/EditorGrid.h"
#include "shell/lang/QtTextTranslator.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

QSpinBox* spin(QWidget* owner, int low, int high, int value) {
    auto* box = new QSpinBox(owner);
    // The range must come first: a new QSpinBox stops at 99, so a seed of 5000 set before it would
    // be cut to 99.
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

bool run(QDialog& dialog, QFormLayout* form) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec() == QDialog::Accepted;
}

// The save kinds in the order offered.
struct KindRow {
    const char* text;
    SaveKind kind;
    bool clipboard;
    const char* filter;
};
// A row's place here is its index in the combo box. newCollection occurs twice, so a row is known
// only by its kind and its clipboard flag together.
constexpr KindRow kKinds[] = {
    {.text = "A new collection", .kind = SaveKind::newCollection, .clipboard = false, .filter = "Level collections (*.sok *.xsb *.txt)"},
    {.text = "Appended to a collection", .kind = SaveKind::append, .clipboard = false, .filter = "Level collections (*.sok *.xsb *.txt *.slc)"},
    {.text = "In place of a level of a collection", .kind = SaveKind::replace, .clipboard = false, .filter = "Level collections (*.sok *.xsb *.txt)"},
    {.text = "A new XML collection", .kind = SaveKind::newXmlCollection, .clipboard = false, .filter = "XML collections (*.slc)"},
    {.text = "A text level file", .kind = SaveKind::textLevel, .clipboard = false, .filter = "Text level files (*.sbx)"},
    {.text = "The clipboard", .kind = SaveKind::newCollection, .clipboard = true, .filter = ""},
};

}  // namespace

std::optional<RoomSize> askRoomSize(QWidget* owner) {
    QDialog dialog(owner);
    dialog.setWindowTitle(shownText("EditorDialogs", "New Level"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* rows = spin(&dialog, kMinGridExtent, kMaxGridExtent, 10);
    QSpinBox* columns = spin(&dialog, kMinGridExtent, kMaxGridExtent, 12);
    form->addRow(shownText("EditorDialogs", "&Rows:"), rows);
    form->addRow(shownText("EditorDialogs", "&Columns:"), columns);
    if (!run(dialog, form)) return std::nullopt;
    // The game holds no more squares than this; a room stays within it.
    const int most = static_cast<int>(std::min<std::size_t>(kMaxGridExtent, kMaxGridSquares / static_cast<std::size_t>(rows->value())));
    // The rows are kept as typed and the columns give way. If the limit were 1000 squares, 40 rows
    // would allow 25 columns, and a typed 30 would become 25 without a message.
    return RoomSize{rows->value(), std::min(columns->value(), most)};
}

std::optional<GenerateRequest> askGenerate(QWidget* owner, const GenerateRequest& last) {
    QDialog dialog(owner);
    dialog.setWindowTitle(shownText("EditorDialogs", "Generate a Room"));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* rows = spin(&dialog, 3, 30, last.rows);
    QSpinBox* columns = spin(&dialog, 3, 30, last.columns);
    QSpinBox* pieces = spin(&dialog, 1, 12, last.pieces);
    // The upper end fits an int, so the seed survives the way out of the spin box and back to
    // unsigned.
    QSpinBox* seed = spin(&dialog, 0, 1'000'000'000, static_cast<int>(last.seed));
    form->addRow(shownText("EditorDialogs", "&Rows inside the walls:"), rows);
    form->addRow(shownText("EditorDialogs", "&Columns inside the walls:"), columns);
    form->addRow(shownText("EditorDialogs", "&Pieces:"), pieces);
    form->addRow(shownText("EditorDialogs", "&Seed:"), seed);
    if (!run(dialog, form)) return std::nullopt;
    // Positional: the values must follow the order of GenerateRequest's fields.
    return GenerateRequest{rows->value(), columns->value(), pieces->value(), static_cast<unsigned>(seed->value())};
}

std::optional<SaveChoice> askSave(QWidget* owner, const std::string& folder, const std::string& title, const SaveChoice& last) {
    QDialog dialog(owner);
    dialog.setWindowTitle(shownText("EditorDialogs", "Save Level"));
    auto* form = new QFormLayout(&dialog);
    auto* kind = new QComboBox(&dialog);
    int lastRow = 0;
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) {
        kind->addItem(shownText("KindRow", kKinds[i].text));
        if (kKinds[i].kind == last.request.kind && kKinds[i].clipboard == last.toClipboard) lastRow = i;
    }
    kind->setCurrentIndex(lastRow);
    auto* name = new QLineEdit(QString::fromStdString(title), &dialog);
    auto* author = new QLineEdit(QString::fromStdString(last.request.level.author), &dialog);
    auto* comment = new QPlainTextEdit(QString::fromStdString(last.request.level.comment), &dialog);
    // Tab moves on to the next field instead of putting a tab into the comment.
    comment->setTabChangesFocus(true);
    comment->setFixedHeight(comment->fontMetrics().lineSpacing() * 4);
    // The stored index counts from 0, the number shown from 1; the 1 is taken off again when the
    // answer is read.
    QSpinBox* number = spin(&dialog, 1, 1'000'000, static_cast<int>(last.request.index + 1));
    form->addRow(shownText("EditorDialogs", "Save &into:"), kind);
    form->addRow(shownText("EditorDialogs", "&Title:"), name);
    form->addRow(shownText("EditorDialogs", "&Author:"), author);
    form->addRow(shownText("EditorDialogs", "C&omment:"), comment);
    form->addRow(shownText("EditorDialogs", "&Level number to replace:"), number);
    name->setFocus();
    auto follow = [&] { number->setEnabled(kKinds[kind->currentIndex()].kind == SaveKind::replace && !kKinds[kind->currentIndex()].clipboard); };
    QObject::connect(kind, &QComboBox::currentIndexChanged, &dialog, follow);
    // The signal reports only changes, so the first state is set by hand.
    follow();
    if (!run(dialog, form)) return std::nullopt;

    const KindRow& row = kKinds[kind->currentIndex()];
    SaveChoice choice;
    choice.toClipboard = row.clipboard;
    choice.request.kind = row.kind;
    choice.request.index = static_cast<std::size_t>(number->value() - 1);
    choice.request.level.title = name->text().toStdString();
    choice.request.level.author = author->text().toStdString();
    choice.request.level.comment = comment->toPlainText().toStdString();
    // No file is needed, so the path stays empty; a later call given this choice as `last` then
    // starts in `folder`.
    if (row.clipboard) return choice;
    // Appending and replacing need a file that exists, so they use the open dialog; the other
    // kinds may name a new one, and the save dialog asks before an existing file is taken.
    const bool existing = row.kind == SaveKind::append || row.kind == SaveKind::replace;
    const QString start = QString::fromStdString(last.request.path.empty() ? folder : last.request.path);
    const QString filter = QString::fromUtf8(row.filter);
    const QString path = existing ? QFileDialog::getOpenFileName(owner, shownText("EditorDialogs", "Save Level"), start, filter)
                                  : QFileDialog::getSaveFileName(owner, shownText("EditorDialogs", "Save Level"), start, filter);
    // Cancelling the file dialog cancels the whole save, names typed included.
    if (path.isEmpty()) return std::nullopt;
    choice.request.path = path.toStdString();
    return choice;
}
