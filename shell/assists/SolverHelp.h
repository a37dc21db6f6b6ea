#pragma once

#include "game/MovePlayback.h"
#include "game/SolvabilityWatch.h"
#include "game/SolverHint.h"
#include "shell/assists/ThreadSolverRuns.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

class GameHost;
class MainWindow;
class QLabel;

struct GameSession;

// The solver at the player's side, as the window shows it: the hint, the solution shown, the
// watch, their notes over the board (told to a screen reader too, the hint in words), and a
// progress box with Cancel for a search that takes more than half a second; it takes the focus,
// and Escape there or in the window cancels the search.
class SolverHelp : public QObject, private AssistNotes {
    Q_OBJECT
public:
    static constexpr int kProgressAfterMs = 500;
    // The box waits this much longer: an answer just past the half second would only flash it.
    static constexpr int kProgressGraceMs = 150;

    // `playback` is the run's one player of moves, which Show Solution uses as Replay My Best does.
    SolverHelp(GameSession& session, GameHost& host, MainWindow& window, MovePlayback& playback);
    ~SolverHelp() override;

    void hint() { hint_.hint(); }
    void showSolution() { hint_.showSolution(); }
    void undoToWinnable() { watch_.undoToWinnable(); }
    // Follows the setting; the Options item's check mark follows too.
    void toggleWatch();
    void applyWatchSetting();
    bool canUndoToWinnable() const { return watch_.canUndoToWinnable(); }
    // Every command stops a solution being shown first, as it stops a mouse walk.
    // Soon after anything that may have moved: the searches of a position left behind stop.
    void positionMayHaveChanged();

    // The note moves between the status bar and the board with the bar's option.
    void statusBarToggled();

    ThreadSolverRuns& runs() { return runs_; }
    const QString& note() const { return noteText_; }
    QProgressDialog* progressBox() const { return progress_; }

protected:
    // Escape on the board cancels the search asked for.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNote(const char* text) override;
    void clearNote() override;
    // Over the board's top left corner, only while the status bar is hidden.
    void showNoteOverBoard();
    void laneChanged(SearchLane lane);
    void updateProgress();
    // Stops the search asked for and gives the keys back to the board.
    void cancelSearch();
    void closeProgress();

    GameSession& session_;
    MainWindow& window_;
    ThreadSolverRuns runs_;
    MovePlayback& playback_;
    SolverHint hint_;
    SolvabilityWatch watch_;
    QLabel* noteLabel_;
    QString noteText_;
    QPointer<QProgressDialog> progress_;
    QTimer progressTimer_;
    QTimer positionCheck_;
};
