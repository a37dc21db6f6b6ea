#pragma once

#include "game/MessageSink.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;
class HelpWindow;

// The game's help facility: one help window for the main window, panels by number, the help
// tables that map windows and menu items to panels, and F1.
class HelpManager {
public:
    // Where the help window's title and the library's name come from (the string table).
    using StringLoader = std::function<std::optional<std::string>(int number, std::size_t bufferSize)>;

    explicit HelpManager(MessageSink& messages);
    HelpManager(MessageSink& messages, StringLoader strings);
    ~HelpManager();

    // Creates the help instance for the main window `frame` from the help library at
    // `libraryPath`; failures are reported through the message sink and leave help unavailable.
    // Also makes F1 show the panel for whatever has the keyboard, anywhere in the application.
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

    // The help window once a panel has been shown, else null.
    HelpWindow* window() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
