#pragma once

#include "core/MessageSink.h"

#include <memory>
#include <string>

class QWidget;
class HelpWindow;

// The game's help facility: one help window for the main window, panels by number, the help
// tables that map windows and menu items to panels, and F1.
class HelpManager {
public:
    explicit HelpManager(MessageSink& messages);
    ~HelpManager();

    // Creates the help instance for the main window `frame` from the help library at
    // `libraryPath`; failures are reported through the message sink and leave help unavailable.
    void setupHelp(QWidget* frame, const std::string& libraryPath);
    void destroyHelp();
    bool helpEnabled() const;

    // The four help commands (9100, 9200, 9300, 9400); silent while help is unavailable.
    void showUsingHelp();
    void showGeneralHelp();
    void showKeysHelp();
    void showHelpIndex();
    // Shows one panel by number (the open-file dialog's Help button asks for 4163).
    void showHelpPanel(int panel);

private:
    struct State;
    std::unique_ptr<State> state_;
};
