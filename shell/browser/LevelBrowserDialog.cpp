/*
 * Lets the player pick a level from a grid of pictures. A list model works out each level's entry
 * and text from a LevelBrowser, a delegate draws picture and text from the same two objects, and
 * the dialog function puts them in a list view with Play and Close. A list row and a level's index
 * in the browser are the same number throughout. The session is left alone while the dialog is
 * open: the chosen row is opened only after the dialog has ended as accepted.
 */
#include "shell/browser/LevelBrowserDialog.h"

#include "game/GameSession.h"
#include "game/LevelBrowser.h"
#include "shell/browser/LevelPicturePainter.h"
#include "shell/help/HelpKeyFilter.h"
#include "shell/lang/QtTextTranslator.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

// In pixels, except the line count. The delegate's sizeHint and paint both use these, so the room
// an item reserves matches what is drawn in it. Three lines are the most that BrowserModel::lines
// returns: title, state and shortest solution.
constexpr int kPictureWidth = 150;
constexpr int kPictureHeight = 100;
constexpr int kMargin = 6;
constexpr int kTextLines = 3;

// Entries and their text are worked out when the view first asks for them and kept: scrolling
// back costs nothing, a paint makes no strings, and a collection of thousands opens at once.
class BrowserModel : public QAbstractListModel {
public:
    struct Shown {
        BrowserEntry entry;
        QString text;  // the lines under the picture, the solved mark first
    };

    // One empty slot per level, sized once. The model keeps a reference to the browser, which must
    // outlive it and keep its size, since rowCount asks the browser while shown() indexes the
    // slots.
    explicit BrowserModel(const LevelBrowser& browser) : browser_(browser), shown_(browser.size()) {}

    // A flat list has rows only under the invalid root index; a valid parent is a level, which has
    // no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(browser_.size()); }

    // Fills the row's slot on the first call and returns the kept one afterwards. The reference
    // stays good as long as the model does, because the vector is never resized and a filled slot
    // is never replaced. The row is not checked: it must lie between 0 and rowCount - 1.
    const Shown& shown(int row) const {
        auto& slot = shown_[static_cast<std::size_t>(row)];
        if (!slot) {
            BrowserEntry e = browser_.entry(static_cast<std::size_t>(row));
            // The text is made while the entry is still whole; the entry is moved into the slot
            // only afterwards.
            QString text = lines(e).join(QLatin1Char('\n'));
            if (e.solved) text.prepend(QStringLiteral("\u2713 "));
            slot = Shown{.entry = std::move(e), .text = std::move(text)};
        }
        return *slot;
    }
    const BrowserEntry& entry(int row) const { return shown(row).entry; }

    // Hands out text only, for display and for screen readers. The picture has no role here:
    // BrowserDelegate takes it from the browser itself.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return shown(index.row()).text;
        return {};
    }

    // A level that cannot be played is still listed, but is neither enabled nor selectable.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return entry(index.row()).playable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                                           : Qt::ItemNeverHasChildren;
    }

    // Gives two or three lines. Index 4 titled "Corner", solved in 120 moves and 35 pushes with no
    // known optimum, gives "5. Corner" and "Solved: best 120 moves, 35 pushes"; without a title
    // the first line is just "5".
    static QStringList lines(const BrowserEntry& e) {
        QStringList out;
        const QString title = QString::fromStdString(e.title);
        out << (title.isEmpty() ? QString::number(e.index + 1) : QStringLiteral("%1. %2").arg(e.index + 1).arg(title));
        if (!e.playable) {
            out << shownText("LevelBrowser", "Cannot be played");
        } else if (e.solved) {
            // A push count of 0 means there is none to tell, so the line names the moves alone.
            out << (e.bestPushes ? shownText("LevelBrowser", "Solved: best %1 moves, %2 pushes").arg(e.bestMoves).arg(e.bestPushes)
                                 : shownText("LevelBrowser", "Solved: best %1 moves").arg(e.bestMoves));
        } else {
            out << shownText("LevelBrowser", "Not solved yet");
        }
        // An optimum of 0 moves means none is known, and the line is left out.
        if (e.optimumMoves)
            out << shownText("LevelBrowser", "Shortest: %1 moves, %2 pushes").arg(e.optimumMoves).arg(e.optimumPushes);
        return out;
    }

private:
    const LevelBrowser& browser_;
    mutable std::vector<std::optional<Shown>> shown_;
};

// A picture over its text lines; only the items the view shows are ever painted.
class BrowserDelegate : public QStyledItemDelegate {
public:
    // The background index is copied when the dialog opens; browser and model are kept as
    // references and read at each paint.
    BrowserDelegate(const LevelBrowser& browser, const BrowserModel& model, std::uint16_t background, QObject* parent)
        : QStyledItemDelegate(parent), browser_(browser), model_(model), background_(background) {}

    // The same size for every item, whatever the index: the wider of the picture and a long sample
    // line, plus a margin on both sides. The three margins in the height go above the picture,
    // between picture and text, and below. With a line spacing of 16 the height is 100 + 48 + 18 =
    // 166.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const int textWidth = option.fontMetrics.horizontalAdvance(QStringLiteral("Solved: best 0000 moves, 000 pushes"));
        return {std::max(kPictureWidth, textWidth) + 2 * kMargin,
                kPictureHeight + kTextLines * option.fontMetrics.lineSpacing() + 3 * kMargin};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The style is to draw only the item's background, selection and focus; with the text left
        // in, it would appear a second time under the picture.
        item.text.clear();
        QStyle* style = item.widget ? item.widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

        const QRect box = option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
        // Centred across the item: in a box 220 wide the picture starts (220 - 150) / 2 = 35
        // pixels in.
        const QRect pictureBox(box.left() + (box.width() - kPictureWidth) / 2, box.top(), kPictureWidth, kPictureHeight);
        paintLevelPicture(*painter, pictureBox, browser_.picture(static_cast<std::size_t>(index.row())), background_);

        const BrowserModel::Shown& shown = model_.shown(index.row());
        const bool selected = option.state & QStyle::State_Selected;
        // The disabled colour group greys the text of a level that cannot be played.
        painter->setPen(option.palette.color(shown.entry.playable ? QPalette::Active : QPalette::Disabled,
                                             selected ? QPalette::HighlightedText : QPalette::Text));
        QRect text = box;
        text.setTop(pictureBox.bottom() + kMargin);
        painter->drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, shown.text);
    }

private:
    const LevelBrowser& browser_;
    const BrowserModel& model_;
    std::uint16_t background_;
};

}  // namespace

void runLevelBrowserDialog(QWidget* owner, GameSession& session, GameHost& host) {
    const LevelBrowser browser(session);
    QDialog dialog(owner);
    dialog.setObjectName("levelBrowserDialog");
    dialog.setWindowTitle(shownText("LevelBrowser", "Levels"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setProperty(kHelpPanelProperty, kLevelBrowserHelpPanel);

    const QString set = browser.builtIn() ? shownText("LevelBrowser", "The built-in levels") : QString::fromStdString(browser.setName());
    // Both values go into one arg call, so a "%2" inside a set's name is not taken for a
    // placeholder.
    auto* heading = new QLabel(QStringLiteral("%1 \u2014 %2").arg(set, QString::fromStdString(progressText(browser.progress()))), &dialog);
    heading->setObjectName("progressHeading");

    BrowserModel model(browser);
    auto* list = new QListView(&dialog);
    list->setObjectName("levelPictures");
    list->setModel(&model);
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    list->setItemDelegate(new BrowserDelegate(browser, model, session.settings.backgroundColor, list));
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    // Icon mode would otherwise let the player drag the pictures about.
    list->setMovement(QListView::Static);
    list->setUniformItemSizes(true);  // one item measured, not thousands
    list->setLayoutMode(QListView::Batched);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSpacing(2);
    // In an empty set this index is invalid, which does no harm because sizeHint ignores it. The
    // minimum leaves room for four items across and two down.
    const QSize item = list->itemDelegate()->sizeHint(QStyleOptionViewItem(), model.index(0, 0));
    list->setMinimumSize(item.width() * 4 + 40, item.height() * 2 + 20);
    heading->setBuddy(list);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* play = buttons->addButton(shownText("LevelBrowser", "&Play"), QDialogButtonBox::AcceptRole);
    play->setObjectName("playButton");
    play->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close)->setObjectName("closeButton");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Enter or a double click in the list does not go through the Play button, so whether the
    // level can be played is checked here.
    QObject::connect(list, &QListView::activated, &dialog, [&dialog, &model](const QModelIndex& index) {
        if (model.entry(index.row()).playable) dialog.accept();
    });

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(heading);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // An empty set has no row to highlight. Where the browser names no current level, the first
    // row is taken.
    if (browser.size() > 0) {
        const QModelIndex start = model.index(static_cast<int>(browser.current().value_or(0)), 0);
        list->setCurrentIndex(start);
        list->scrollTo(start);
    }
    list->setFocus();

    if (dialog.exec() != QDialog::Accepted) return;
    // The list belongs to the dialog, which is still alive here, so its highlight can be read
    // after exec. It is invalid when nothing was highlighted, as in an empty set.
    const QModelIndex chosen = list->currentIndex();
    if (chosen.isValid()) browser.open(session, host, static_cast<std::size_t>(chosen.row()));
}
