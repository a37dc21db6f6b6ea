/*
 * Shows the snapshots of the level in play and acts on the highlighted one. The list widget's rows
 * mirror a vector of snapshots, index for index; taking, renaming and deleting change the
 * session's store and then rebuild both from it, so the dialog shows what the store really holds,
 * also after a refusal. Restoring is the one action that closes the dialog, and only when it
 * succeeds.
 */
#include "shell/browser/SnapshotsDialog.h"

#include "game/GameSession.h"
#include "game/Snapshots.h"
#include "shell/browser/LevelPicturePainter.h"
#include "shell/help/HelpKeyFilter.h"
#include "shell/lang/QtTextTranslator.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr QSize kPicture(96, 64);

// The picture borrows the snapshot's squares only for the length of the call. A level of another
// shape than 96 by 64 leaves a margin: 20 by 10 squares are drawn 4 pixels each, as 80 by 40 in
// the middle.
QPixmap pictureOf(const Snapshot& s, std::uint16_t background) {
    QPixmap pixmap(kPicture);
    // A new pixmap holds undefined pixels, and the painter leaves the margins untouched.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintLevelPicture(painter, pixmap.rect(),
                      {.rows = s.rows, .columns = s.columns, .playerRow = s.playerRow, .playerCol = s.playerCol,
                       .squares = s.squares.data()},
                      background);
    return pixmap;
}

// Two lines: the name, then moves, pushes and the time in the player's local time and short
// format. The name goes in through a two-value arg call, so a "%2" typed into it stays as it is.
QString describe(const Snapshot& s) {
    const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(s.taken)), QLocale::ShortFormat);
    return QStringLiteral("%1\n%2").arg(QString::fromStdString(s.name),
                                        shownText("Snapshots", "%1 moves, %2 pushes, %3").arg(s.moves).arg(s.pushes).arg(when));
}

// The buttons' handlers hold a pointer to this object, so it must stay in place while the dialog
// runs. The widgets belong to the dialog, not to this class.
class SnapshotsList {
public:
    SnapshotsList(QDialog& dialog, GameSession& session, GameHost& host, std::function<std::uint64_t()> nowMs)
        : dialog_(dialog), session_(session), host_(host), nowMs_(std::move(nowMs)) {
        list_ = new QListWidget(&dialog);
        list_->setObjectName("snapshotList");
        list_->setIconSize(kPicture);
        list_->setMinimumSize(kPicture.width() * 5, kPicture.height() * 5);
        empty_ = new QLabel(shownText("Snapshots", "No snapshots of this level yet."), &dialog);
        empty_->setObjectName("noSnapshots");

        auto* buttons = new QDialogButtonBox(&dialog);
        take_ = buttons->addButton(shownText("Snapshots", "&Take Snapshot..."), QDialogButtonBox::ActionRole);
        take_->setObjectName("takeButton");
        // The accept role alone closes nothing, because the box's accepted signal is not
        // connected: restore() accepts the dialog itself once the position is in play.
        restore_ = buttons->addButton(shownText("Snapshots", "&Restore"), QDialogButtonBox::AcceptRole);
        restore_->setObjectName("restoreButton");
        restore_->setDefault(true);
        rename_ = buttons->addButton(shownText("Snapshots", "Re&name..."), QDialogButtonBox::ActionRole);
        rename_->setObjectName("renameButton");
        remove_ = buttons->addButton(shownText("Snapshots", "&Delete"), QDialogButtonBox::ActionRole);
        remove_->setObjectName("deleteButton");
        buttons->addButton(QDialogButtonBox::Close)->setObjectName("closeButton");
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(take_, &QPushButton::clicked, [this] { take(); });
        QObject::connect(restore_, &QPushButton::clicked, [this] { restore(); });
        QObject::connect(rename_, &QPushButton::clicked, [this] { rename(); });
        QObject::connect(remove_, &QPushButton::clicked, [this] { remove(); });
        QObject::connect(list_, &QListWidget::itemActivated, [this] { restore(); });
        QObject::connect(list_, &QListWidget::currentRowChanged, [this] { enable(); });

        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list_);
        layout->addWidget(empty_);
        layout->addWidget(buttons);
        // Comes after the buttons and connections: filling the list calls enable(), which uses all
        // four buttons.
        refill(0);
        list_->setFocus();
    }

private:
    // The highlighted snapshot, or null. The range check covers row -1 and the moment in refill()
    // when the vector is already new but the widget still has its old rows. The pointer is good
    // only until the next refill().
    const Snapshot* current() const {
        const int row = list_->currentRow();
        return row >= 0 && row < static_cast<int>(shown_.size()) ? &shown_[static_cast<std::size_t>(row)] : nullptr;
    }

    // Rebuilds the vector and the widget, then highlights `row` or the nearest one left: after
    // deleting row 2 of three, clamp(2, 0, 1) gives row 1. Without a level key the list stays
    // empty and the label shows instead.
    void refill(int row) {
        shown_.clear();
        if (const auto key = snapshotLevelKey(session_)) shown_ = session_.snapshots.of(*key);
        std::reverse(shown_.begin(), shown_.end());  // newest first
        list_->clear();
        for (const Snapshot& s : shown_)
            list_->addItem(new QListWidgetItem(QIcon(pictureOf(s, session_.settings.backgroundColor)), describe(s)));
        if (!shown_.empty()) list_->setCurrentRow(std::clamp(row, 0, static_cast<int>(shown_.size()) - 1));
        empty_->setVisible(shown_.empty());
        // Called directly too, since an empty list sets no current row that would signal a change.
        enable();
    }

    void enable() {
        const bool any = current() != nullptr;
        restore_->setEnabled(any);
        rename_->setEnabled(any);
        remove_->setEnabled(any);
        // Taking a snapshot needs a board, not a highlighted row.
        take_->setEnabled(session_.board.present());
    }

    void refused(const std::string& reason) {
        QMessageBox::warning(&dialog_, dialog_.windowTitle(),
                             shownText("Snapshots", "The snapshots cannot be kept: %1.").arg(QString::fromStdString(reason)));
    }

    // Cancelling the name leaves everything as it was. The clock is read after the name is given,
    // so the time kept is that of the confirmation, not of the click. The new snapshot is the
    // newest, hence the highlight on row 0.
    void take() {
        bool ok = false;
        const QString suggested = shownText("Snapshots", "After %1 moves").arg(session_.played.movesOnLevel(session_.moves));
        const QString name = QInputDialog::getText(&dialog_, shownText("Snapshots", "Take Snapshot"),
                                                   shownText("Snapshots", "Name of the snapshot:"), QLineEdit::Normal,
                                                   suggested, &ok);
        if (!ok) return;
        auto snapshot = snapshotInPlay(session_, name.toStdString(), nowMs_());
        // With nothing to snapshot the command ends without a message.
        if (!snapshot) return;
        std::string error;
        if (!session_.snapshots.add(std::move(*snapshot), &error)) refused(error);
        refill(0);
    }

    void restore() {
        // Enter reaches both the list and the default button: one restore is enough.
        const Snapshot* s = current();
        if (!s || restored_) return;
        // The flag takes the outcome, so a restore that did not succeed leaves the dialog open and
        // can be tried again.
        restored_ = restoreSnapshot(session_, host_, *s);
        if (restored_) dialog_.accept();
    }

    // Level and time taken together name the snapshot in the store, so the name can change freely.
    // The pointer survives the question because only refill() changes the vector.
    void rename() {
        const Snapshot* s = current();
        if (!s) return;
        bool ok = false;
        const QString name = QInputDialog::getText(&dialog_, shownText("Snapshots", "Rename Snapshot"),
                                                   shownText("Snapshots", "Name of the snapshot:"), QLineEdit::Normal,
                                                   QString::fromStdString(s->name), &ok);
        if (!ok) return;
        std::string error;
        const int row = list_->currentRow();
        if (!session_.snapshots.rename(s->level, s->taken, name.toStdString(), &error)) refused(error);
        refill(row);
    }

    // Deletes at once, without asking. The highlight stays on the same row, which then holds the
    // next older snapshot, or moves up if the last row went.
    void remove() {
        const Snapshot* s = current();
        if (!s) return;
        std::string error;
        const int row = list_->currentRow();
        if (!session_.snapshots.remove(s->level, s->taken, &error)) refused(error);
        refill(row);
    }

    QDialog& dialog_;
    GameSession& session_;
    GameHost& host_;
    std::function<std::uint64_t()> nowMs_;
    // In the order of the widget's rows, newest first; copies that are replaced at each refill().
    std::vector<Snapshot> shown_;
    bool restored_ = false;
    QListWidget* list_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* take_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace

void runSnapshotsDialog(QWidget* owner, GameSession& session, GameHost& host, std::function<std::uint64_t()> nowMs) {
    QDialog dialog(owner);
    dialog.setObjectName("snapshotsDialog");
    dialog.setWindowTitle(shownText("Snapshots", "Snapshots"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setProperty(kHelpPanelProperty, kSnapshotsHelpPanel);
    // Declared after the dialog, whose widgets it points to, so it goes first. The result of exec
    // is not needed: every action has already been carried out by then.
    SnapshotsList list(dialog, session, host, std::move(nowMs));
    dialog.exec();
}
