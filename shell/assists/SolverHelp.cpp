#include "shell/assists/SolverHelp.h"

#include "game/GameSession.h"
#include "game/StatusBar.h"
#include "game/HintWords.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"
#include "shell/dialogs/MnemonicText.h"
#include "shell/lang/QtTextTranslator.h"
#include "shell/view/BoardView.h"

#include <QLabel>
#include <QProgressBar>
#include <QKeyEvent>
#include <QProgressDialog>

SolverHelp::SolverHelp(GameSession& session, GameHost& host, MainWindow& window, MovePlayback& playback)
    : session_(session), window_(window), playback_(playback), hint_(session, host, runs_, *this, playback_),
      watch_(session, host, runs_, *this), noteLabel_(new QLabel(window.client())) {
    noteLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    noteLabel_->setWordWrap(true);
    noteLabel_->hide();
    connect(&runs_, &ThreadSolverRuns::laneChanged, this, &SolverHelp::laneChanged);
    positionCheck_.setSingleShot(true);
    positionCheck_.setInterval(0);
    connect(&positionCheck_, &QTimer::timeout, this, [this] {
        hint_.positionChanged();
        watch_.positionChanged();
    });
    progressTimer_.setInterval(100);
    connect(&progressTimer_, &QTimer::timeout, this, &SolverHelp::updateProgress);
    // Escape on the board stops a search asked for, as the box's Cancel does.
    window.client()->installEventFilter(this);
}

bool SolverHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && runs_.running(SearchLane::asked)) {
        cancelSearch();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

SolverHelp::~SolverHelp() {
    playback_.stop();
    delete progress_;
}

void SolverHelp::toggleWatch() {
    session_.settings.solvabilityWatch = !session_.settings.solvabilityWatch;
    applyWatchSetting();
}

void SolverHelp::applyWatchSetting() {
    if (QAction* item = window_.menuAction(CMD_SOLVABILITY_WATCH)) item->setChecked(session_.settings.solvabilityWatch);
    if (watch_.enabled() != session_.settings.solvabilityWatch) watch_.setEnabled(session_.settings.solvabilityWatch);
}

void SolverHelp::positionMayHaveChanged() {
    // Queued: a move calls this from inside itself, before its history is written. One timer for
    // the run, so that a move allocates nothing for it.
    if (positionCheck_.isActive()) return;
    // With no search asked, no hint or note shown and the watch off, the check only takes note of
    // the position: that is done at once, and a move sets no timer.
    const bool idle = !watch_.enabled() && !runs_.running(SearchLane::asked) && !session_.marks.hintShown() &&
                      noteText_.isEmpty() && session_.statusBar.note.empty() && noteLabel_->isHidden();
    if (idle) hint_.positionChanged();
    else positionCheck_.start();
}

void SolverHelp::showNote(const char* text) {
    noteText_ = shownText("SolverNotes", text);
    // The marks in words, for those who cannot see them.
    if (session_.marks.hintShown()) {
        const std::string words = hintWords(session_.marks, session_.playerRow, session_.playerCol);
        if (!words.empty()) noteText_ += QLatin1Char('\n') + QString::fromStdString(words);
    }
    window_.client()->tell(QString(noteText_).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // With the status bar the note goes there, and the board's top rows stay in sight.
    setStatusNote(session_, noteText_.toStdString());
    window_.setStatusTexts(statusBarTexts(session_));
    showNoteOverBoard();
}

void SolverHelp::showNoteOverBoard() {
    if (window_.statusBarShown() || noteText_.isEmpty()) {
        noteLabel_->hide();
        return;
    }
    // Its look when first shown: a style sheet takes a style of its own, which start-up need not build.
    if (noteLabel_->styleSheet().isEmpty())
        noteLabel_->setStyleSheet("QLabel { background: #ffffe0; color: black; border: 1px solid #808080; padding: 2px; }");
    noteLabel_->setText(noteText_);
    noteLabel_->setMaximumWidth(std::max(window_.client()->width() - 8, 80));
    noteLabel_->adjustSize();
    noteLabel_->move(4, 4);
    noteLabel_->show();
    noteLabel_->raise();
}

void SolverHelp::statusBarToggled() { showNoteOverBoard(); }

void SolverHelp::clearNote() {
    // Every move asks; with no note anywhere the bar is as it was, and it is not built again.
    if (noteText_.isEmpty() && session_.statusBar.note.empty() && noteLabel_->isHidden()) return;
    noteText_.clear();
    noteLabel_->hide();
    clearStatusNote(session_);
    window_.setStatusTexts(statusBarTexts(session_));
}

void SolverHelp::laneChanged(SearchLane lane) {
    if (lane != SearchLane::asked) return;
    if (!runs_.running(SearchLane::asked)) {
        progressTimer_.stop();
        closeProgress();
        return;
    }
    progressTimer_.start();
}

void SolverHelp::updateProgress() {
    if (!runs_.running(SearchLane::asked)) {
        progressTimer_.stop();
        return;
    }
    if (runs_.seconds(SearchLane::asked) * 1000 < kProgressAfterMs + kProgressGraceMs) return;
    if (runs_.answered(SearchLane::asked)) return;  // the answer is on its way
    if (!progress_) {
        progress_ = new QProgressDialog(&window_);
        progress_->setWindowTitle(shownText("SolverHelp", "Solver"));
        progress_->setCancelButtonText(mnemonicText(shownText("SolverHelp", "~Cancel")));
        progress_->setRange(0, 0);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setWindowModality(Qt::NonModal);
        if (auto* bar = progress_->findChild<QProgressBar*>())
            bar->setAccessibleName(shownText("SolverHelp", "Search progress"));
        connect(progress_, &QProgressDialog::canceled, this, &SolverHelp::cancelSearch);
        // Escape closes the box as a dialog; the search goes with it.
        connect(progress_, &QDialog::rejected, this, &SolverHelp::cancelSearch);
    }
    progress_->setLabelText(shownText("SolverHelp", "Searching: %L1 positions so far").arg(runs_.progress(SearchLane::asked)));
    if (!progress_->isVisible()) {
        // The box takes the focus, so that a screen reader tells the search; the board has it back
        // when the box goes.
        progress_->show();
        progress_->activateWindow();
    }
}

void SolverHelp::cancelSearch() {
    hint_.cancel();
    closeProgress();
}

void SolverHelp::closeProgress() {
    if (!progress_) return;
    // A box closed by Escape counts as cancelled for good: the next search gets a new one.
    progress_->disconnect(this);
    progress_->hide();
    progress_->deleteLater();
    progress_ = nullptr;
    window_.activateWindow();
}
