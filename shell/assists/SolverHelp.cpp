#include "shell/assists/SolverHelp.h"

#include "game/GameSession.h"
#include "game/StatusBar.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"
#include "shell/lang/QtTextTranslator.h"
#include "shell/view/BoardView.h"

#include <QLabel>
#include <QProgressDialog>

SolverHelp::SolverHelp(GameSession& session, GameHost& host, MainWindow& window, MovePlayback& playback)
    : session_(session), window_(window), playback_(playback), hint_(session, host, runs_, *this, playback_),
      watch_(session, host, runs_, *this), noteLabel_(new QLabel(window.client())) {
    noteLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    noteLabel_->setStyleSheet("QLabel { background: #ffffe0; color: black; border: 1px solid #808080; padding: 2px; }");
    noteLabel_->setWordWrap(true);
    noteLabel_->hide();
    connect(&runs_, &ThreadSolverRuns::laneChanged, this, &SolverHelp::laneChanged);
    progressTimer_.setInterval(100);
    connect(&progressTimer_, &QTimer::timeout, this, &SolverHelp::updateProgress);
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
    // Queued: a move calls this from inside itself, before its history is written.
    if (checkPending_) return;
    checkPending_ = true;
    QTimer::singleShot(0, this, [this] {
        checkPending_ = false;
        hint_.positionChanged();
        watch_.positionChanged();
    });
}

void SolverHelp::showNote(const char* text) {
    noteText_ = shownText("SolverNotes", text);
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
    noteLabel_->setText(noteText_);
    noteLabel_->setMaximumWidth(std::max(window_.client()->width() - 8, 80));
    noteLabel_->adjustSize();
    noteLabel_->move(4, 4);
    noteLabel_->show();
    noteLabel_->raise();
}

void SolverHelp::statusBarToggled() { showNoteOverBoard(); }

void SolverHelp::clearNote() {
    noteText_.clear();
    noteLabel_->hide();
    clearStatusNote(session_);
    window_.setStatusTexts(statusBarTexts(session_));
}

void SolverHelp::laneChanged(SearchLane lane) {
    if (lane != SearchLane::asked) return;
    if (!runs_.running(SearchLane::asked)) {
        progressTimer_.stop();
        if (progress_) progress_->hide();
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
        progress_->setCancelButtonText(shownText("SolverHelp", "Cancel"));
        progress_->setRange(0, 0);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setAttribute(Qt::WA_ShowWithoutActivating);
        progress_->setWindowModality(Qt::NonModal);
        connect(progress_, &QProgressDialog::canceled, this, [this] {
            hint_.cancel();
            progress_->hide();
        });
    }
    progress_->setLabelText(shownText("SolverHelp", "Searching: %L1 positions so far").arg(runs_.progress(SearchLane::asked)));
    if (!progress_->isVisible()) {
        const bool gameActive = window_.isActiveWindow();
        progress_->show();
        // The game keeps the keys: a key or a move cancels the search as ever.
        if (gameActive) window_.activateWindow();
    }
}
