/*
 * Shows the levels of a collection in a modal list and returns the index of the one to play, or
 * nothing. A table model reads straight from the caller's collection, and its row numbers are the
 * collection's indices, so the current row is the answer without any mapping. Levels that cannot
 * be played stay in the list with their reason. Play, double click and the final return each test
 * playable(), since the list itself lets such rows be selected.
 */
#include "shell/textlevel/CollectionListDialog.h"

#include "shell/help/HelpKeyFilter.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The order is that of the columns on screen and of kHeadings in headerData; columnCount must stay
// last, as it is the number of columns.
enum Column { number, title, size, pieces, columnCount };

// Rows are made only when the view asks for them, so a list of thousands opens at once and
// takes no memory of its own.
class CollectionModel : public QAbstractTableModel {
public:
    // Only a reference is kept, so the collection must outlive the model and keep its levels
    // unchanged while the list is shown.
    explicit CollectionModel(const LevelCollection& collection) : collection_(collection) {}

    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a row of this flat table, and rows have no children; only the
        // invisible root reports the levels.
        return parent.isValid() ? 0 : static_cast<int>(collection_.levels.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Column::columnCount; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const CollectionLevel& level = collection_.levels[static_cast<std::size_t>(index.row())];
        // Numbers, sizes and piece counts line up on the right; the title falls through to the
        // view's own alignment.
        if (role == Qt::TextAlignmentRole && index.column() != Column::title)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        // The reason also as the row's description, which a screen reader says on reaching it.
        if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) && !level.playable())
            return QCoreApplication::translate("CollectionList", "Cannot be played: it %1").arg(QString::fromStdString(level.reason));
        // The roles handled above and here must come before the test for DisplayRole, which turns
        // away every role left over.
        if (role == Qt::ForegroundRole) return greyed(index);
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
            // Rows count from 0 but are shown from 1, so the level at index 0 reads as 1.
            case Column::number: return index.row() + 1;
            case Column::title: return titleText(level);
            case Column::size: return QStringLiteral("%1 x %2").arg(level.columns).arg(level.rows);
            case Column::pieces: return static_cast<qulonglong>(level.pieces);
            default: return {};
        }
    }

    // A level that cannot be played is shown greyed; the keys reach it, so that its reason can be
    // read, but it cannot be chosen.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    }
    // An empty variant leaves a playable row in the view's normal text colour. The brush is taken
    // from the palette at each call, so it follows a change of colours.
    QVariant greyed(const QModelIndex& index) const {
        if (collection_.levels[static_cast<std::size_t>(index.row())].playable()) return {};
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens at
        // each call below, in the language then installed.
        static const char* const kHeadings[] = {QT_TRANSLATE_NOOP("CollectionList", "No."),
                                                QT_TRANSLATE_NOOP("CollectionList", "Title"),
                                                QT_TRANSLATE_NOOP("CollectionList", "Size"),
                                                QT_TRANSLATE_NOOP("CollectionList", "Pieces")};
        if (section < 0 || section >= Column::columnCount) return {};
        return QCoreApplication::translate("CollectionList", kHeadings[section]);
    }

private:
    // The reason is added to the title itself, so it can be read without a tooltip. A level
    // without a title shows the reason alone, with no leading space.
    static QString titleText(const CollectionLevel& level) {
        // Titles come cut from the reader, so no row takes long to lay out.
        const QString title = QString::fromStdString(level.title);
        if (level.playable()) return title;
        const QString reason = QCoreApplication::translate("CollectionList", "(cannot be played: it %1)")
                                   .arg(QString::fromStdString(level.reason));
        return title.isEmpty() ? reason : title + QLatin1Char(' ') + reason;
    }

    const LevelCollection& collection_;
};

// Gives 0 also when no level is playable or the list is empty; callers must still test the level
// before using it.
std::size_t firstPlayable(const LevelCollection& collection) {
    for (std::size_t i = 0; i < collection.levels.size(); ++i) {
        if (collection.levels[i].playable()) return i;
    }
    return 0;
}

}  // namespace

std::optional<std::size_t> runCollectionListDialog(QWidget* owner, const LevelCollection& collection,
                                                   const std::string& fileName) {
    QDialog dialog(owner);
    dialog.setObjectName("collectionListDialog");
    dialog.setWindowTitle(QString::fromStdString(fileName));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setProperty(kHelpPanelProperty, kCollectionListHelpPanel);

    // The view does not take ownership of the model, which lives on the stack through exec()
    // below.
    CollectionModel model(collection);
    auto* list = new QTreeView(&dialog);
    list->setObjectName("levelList");
    list->setAccessibleName(QCoreApplication::translate("CollectionList", "Levels"));
    list->setModel(&model);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);  // the view then measures one row, not thousands
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The spare width goes to the title instead of the last column, so the three numeric columns
    // keep the widths set below.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(Column::title, QHeaderView::Stretch);
    // Widths follow the font. With a digit 8 pixels wide the fixed columns get 48, 72 and 56, and
    // the smallest list is 480 wide, which leaves the title about 304 before frame and scroll bar.
    const int digitWidth = list->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    list->setColumnWidth(Column::number, digitWidth * 6);
    list->setColumnWidth(Column::size, digitWidth * 9);
    list->setColumnWidth(Column::pieces, digitWidth * 7);
    list->setMinimumSize(digitWidth * 60, list->fontMetrics().height() * 16);
    // In an empty collection row 0 does not exist, so this index is invalid and no row becomes
    // current; the handlers below allow for that.
    list->setCurrentIndex(model.index(static_cast<int>(firstPlayable(collection)), 0));

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* play = buttons->addButton(QDialog::tr("&Play"), QDialogButtonBox::AcceptRole);
    play->setObjectName("playButton");
    play->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    // Play, or Enter, on a level that cannot be played leaves the dialog open.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &collection, list] {
        // The current index is invalid when the list is empty, so it is tested before it is used
        // as a subscript.
        const QModelIndex current = list->currentIndex();
        if (current.isValid() && collection.levels[static_cast<std::size_t>(current.row())].playable()) dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Enter reaches the default button; a double click plays the level clicked.
    QObject::connect(list, &QTreeView::doubleClicked, &dialog, [&dialog, &collection](const QModelIndex& index) {
        if (collection.levels[static_cast<std::size_t>(index.row())].playable()) dialog.accept();
    });

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // The keyboard starts in the list, so the arrow keys move between levels at once.
    list->setFocus();

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The list belongs to the dialog, which is still alive here, so its current row can be read
    // after exec() has returned.
    const QModelIndex chosen = list->currentIndex();
    // The same test as in the handlers, made again on the row actually returned, so the caller
    // gets only the index of a playable level.
    if (!chosen.isValid() || !collection.levels[static_cast<std::size_t>(chosen.row())].playable()) return std::nullopt;
    return static_cast<std::size_t>(chosen.row());
}
