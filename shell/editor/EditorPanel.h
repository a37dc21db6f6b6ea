#pragma once

#include "game/EditorChecks.h"
#include "game/EditorVerdict.h"
#include "game/LevelEditor.h"
#include "shell/assists/QtPlaybackClock.h"
#include "shell/assists/ThreadSolverRuns.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class EditorView;
class QAbstractButton;
class QLabel;
class QScrollArea;
struct Settings;

// The editor as it shows in the main window: the palette, the room, and under it the line of
// checks and the solver's verdict. Every edit goes through here, so the checks, the verdict and
// the repaint follow it.
class EditorPanel : public QWidget {
    Q_OBJECT
public:
    EditorPanel(const Settings& settings, QWidget* parent = nullptr);
    ~EditorPanel() override;

    // Starts editing `grid` afresh: a new history, nothing modified.
    void open(EditorGrid grid, std::string title);
    LevelEditor& editor() { return *editor_; }
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const EditorVerdict& verdict() const { return *verdict_; }
    EditorView* view() const { return view_; }

    // The keyboard's part: the cursor moved by a step (painting on the way with `paint`), a tool
    // chosen, the tool laid or floor at the cursor.
    void moveCursor(int rowStep, int colStep, bool paint = false);
    void chooseTool(EditorTool tool);
    void paintAtCursor(bool erase);
    // Any edit made on the editor outside the view: checks, verdict and repaint follow.
    void apply(const EditorChange& change);
    void undo() { apply(editor_->undo()); }
    void redo() { apply(editor_->redo()); }
    // Plays the solver's solution on a copy of the room, one move every interval; any edit stops it.
    void playSolution();
    bool playingSolution() const { return playback_.isActive(); }
    void stopSolution();
    // After the tile size or the colours changed.
    void refit();

    // The line under the board: the checks, then the verdict.
    QString checksLine() const;

signals:
    // The checks line or the verdict changed (the title follows it).
    void statusChanged();
    // The room's shape changed: the window refits.
    void roomResized();
    // The panel's own buttons.
    void testPlayAsked();
    void saveAsked();
    void generateAsked();
    void leaveAsked();

private:
    void edited();
    void updateStatus();
    // The cursor's square as the view's description, for a screen reader.
    void describeCursor();
    void keyPressed(QKeyEvent* event);
    void stepSolution();
    QWidget* makePalette();
    QWidget* makeActions();

    const Settings& settings_;
    std::unique_ptr<LevelEditor> editor_;
    std::string title_;
    ThreadSolverRuns runs_;
    QtPlaybackClock clock_;
    std::unique_ptr<EditorVerdict> verdict_;
    EditorChecks checks_;
    EditorView* view_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QLabel* status_ = nullptr;
    std::array<QAbstractButton*, 7> tools_{};
    QAbstractButton* playSolution_ = nullptr;
    QTimer playback_;
    EditorGrid played_;
    std::string solution_;
    std::size_t step_ = 0;
};
