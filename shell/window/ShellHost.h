#pragma once

#include "game/GameHost.h"
#include "game/StatusBar.h"
#include "game/TextLevelHost.h"

#include <QString>

#include <functional>

struct GameSession;
class HelpManager;
class MainWindow;
class QtMessageSink;

// What the game rules reach of the desktop: the main window's title, view and dialogs, the
// speaker, the open-file dialog and message boxes.
class ShellHost : public GameHost, public TextLevelHost {
public:
    ShellHost(GameSession& session, MainWindow& window, Speaker& speaker, QtMessageSink& messages,
              HelpManager& help, const std::string& untitledText);

    // The title, and the status bar with it.
    void updateTitle() override;
    // The status bar's texts from the session as it stands.
    void refreshStatusBar();
    void fitWindowToBoard(std::int16_t tileSize) override;
    void invalidateSquare(std::int16_t row, std::int16_t col) override;
    void invalidateBoard() override;
    void runLevelCompleteDialog() override;
    int runSelectLevelDialog() override;
    void tellMove(const MoveReport& report) override;
    void DosBeep(std::uint32_t frequency, std::uint32_t ms) override;
    void DosSleep(std::uint32_t ms) override;

    FileDialogResult runOpenFileDialog(const FileDialogSetup& setup) override;
    void showMessage(MessageOwner owner, int number, bool alarm) override;
    void showText(MessageOwner owner, const std::string& text, bool alarm) override;
    std::optional<std::size_t> runCollectionDialog(const LevelCollection& collection,
                                                   const std::string& fileName) override;

    // Called whenever the title follows a move, an undo or a load: the position may have changed.
    void setPositionListener(std::function<void()> listener) { positionListener_ = std::move(listener); }

private:
    GameSession& session_;
    MainWindow& window_;
    Speaker& speaker_;
    QtMessageSink& messages_;
    HelpManager& help_;
    QString untitled_;
    QString titlePrefix_;  // the name and the separator: the run's language does not change
    std::function<void()> positionListener_;
};

// The title text: the program name, " - ", then the status or, while it is empty, `untitled`.
QString titleText(std::string_view status, const QString& untitled);
