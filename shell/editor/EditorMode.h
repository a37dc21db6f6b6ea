#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/TextLevelHost.h"
#include "shell/editor/EditorDialogs.h"

#include <QObject>

#include <thread>

#include <cstdint>
#include <string>

class EditorPanel;
class MainWindow;
class QWidget;

// The main window's two faces: play, and the level editor in place of the board. Edit Level
// opens the level in play, New Level an empty room; Test Play puts the room in play at once as a
// level of its own (its records keyed by its content) and Edit Level goes back to the same
// editor, its history intact. Leaving asks about unsaved changes.
class EditorMode : public QObject {
    Q_OBJECT
public:
    enum class Face { play, editing, testing };

    // `levelDataPath` is never written; `folder` is where the save dialog starts.
    EditorMode(GameSession& session, GameHost& host, TextLevelHost& textHost, MainWindow& window, std::string levelDataPath);
    ~EditorMode() override;

    void editLevel();
    void newLevel();
    Face face() const { return face_; }
    // The editor's face, made when first asked for.
    EditorPanel& panel();

    // While editing, the window's commands come here first: true when the editor took `id`.
    // A command that changes the level in play leaves the editor first (asking), then goes on.
    bool command(std::uint16_t id);
    // After any command: the window keeps the editor's size while editing.
    void afterCommand();
    // Leaves the editor for play, asking about unsaved changes; false when the maker stayed.
    bool leave();

    // The editing steps the panel's buttons start; public for tests.
    void testPlay();
    void save();
    void generate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(QWidget* face);
    void enterEditor();
    void fit();
    void updateTitle();
    // False when the maker chose Cancel; true when there is nothing unsaved or it may go.
    bool mayDiscard();
    void generated(std::optional<EditorGrid> room);
    void pasteIntoEditor();
    void copyFromEditor();

    GameSession& session_;
    GameHost& host_;
    TextLevelHost& textHost_;
    MainWindow& window_;
    std::string levelDataPath_;
    EditorPanel* panel_ = nullptr;  // owned by the window while shown, else by this; made on first use
    QWidget* board_ = nullptr;      // the board's scroller while the editor is shown
    Face face_ = Face::play;
    GenerateRequest lastGenerate_;
    SaveChoice lastSave_;
    std::uint64_t testedKey_ = 0;  // the content key of the room last put in test play
    std::thread generator_;        // a room being generated, away from the window's thread
    bool generating_ = false;
};
