#include "shell/help/HelpManager.h"

#include "game/Strings.h"
#include "shell/help/HelpKeyFilter.h"
#include "shell/help/HelpLibrary.h"
#include "shell/help/HelpTables.h"
#include "shell/help/HelpWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace {
constexpr std::size_t kHelpStringBuffer = 20;  // title and library name, terminator included
}

struct HelpManager::State {
    State(MessageSink& sink, StringLoader loader) : messages(sink), strings(std::move(loader)) {}

    MessageSink& messages;
    StringLoader strings;
    bool enabled = false;
    std::optional<HelpLibrary> library;  // the help instance: present from setup to destroy
    QString title;
    QPointer<QWidget> frame;
    std::unique_ptr<HelpWindow> window;  // made on first use
    std::unique_ptr<HelpKeyFilter> keyFilter;

    // Shows `panel` in the help window, asked for from `from` (null: the game window), making the
    // window on first use. False when there is a help instance and the library lacks the panel;
    // without an instance nothing happens.
    bool display(std::optional<int> panel, QWidget* from = nullptr) {
        if (!library) return true;
        if (!panel || !library->find(*panel)) return false;
        if (!window) {
            window = std::make_unique<HelpWindow>(*library, title);
            window->setAnchor(frame);
        }
        return window->showPanelFor(*panel, from);
    }

    // What the help key does for `target`. Inside the help window it explains help itself.
    bool onHelpKey(QWidget* target) {
        if (!enabled || !library) return false;
        if (window && (target == window.get() || window->isAncestorOf(target))) {
            if (!display(library->usingHelpPanel, target)) messages.showMessage(MessageOwner::client, MSG_NO_HELP_PANEL, false);
            return true;
        }
        const auto panel = panelForHelpKey(target, frame);
        if (!panel) return false;
        // The open menus close, as after a choice: the help window is what the user looks at now.
        for (int guard = 0; guard < 16 && QApplication::activePopupWidget(); ++guard) QApplication::activePopupWidget()->close();
        // A window that names its panel itself (the open-file dialog) asks as its Help button does.
        const bool ownPanel = target->window()->property(kHelpPanelProperty).isValid();
        if (!display(panel, target)) {
            if (ownPanel) messages.showMessage(MessageOwner::frame, MSG_NO_HELP_PANEL, true);
            else messages.showMessage(MessageOwner::client, MSG_NO_HELP_PANEL, false);
        }
        return true;
    }

    // The Help menu commands: silent without help, a box owned by the client when a panel is missing.
    void command(std::optional<int> panel) {
        if (!enabled) return;
        if (!display(panel)) messages.showMessage(MessageOwner::client, MSG_NO_HELP_PANEL, false);
    }
};

HelpManager::HelpManager(MessageSink& messages) : HelpManager(messages, &loadString) {}

HelpManager::HelpManager(MessageSink& messages, StringLoader strings)
    : state_(std::make_unique<State>(messages, std::move(strings))) {}

HelpManager::~HelpManager() { destroyHelp(); }

void HelpManager::setupHelp(QWidget* frame, const std::string& libraryPath) {
    State& s = *state_;
    s.enabled = false;
    const auto title = s.strings(STR_HELP_TITLE, kHelpStringBuffer);
    const auto libraryName = title ? s.strings(STR_HELP_LIBRARY, kHelpStringBuffer) : std::nullopt;
    if (!title || !libraryName) {
        s.messages.showMessage(MessageOwner::client, MSG_NO_STRING, false);
        return;
    }
    s.title = QString::fromStdString(*title);

    HelpParseResult parsed = loadHelpLibrary(libraryPath);
    if (!parsed.library) {
        s.messages.showMessage(MessageOwner::frame, MSG_NO_HELP_MANAGER, true);
        return;
    }
    s.library = std::move(parsed.library);

    // Attaching to the main window: without one there is nothing for help to serve.
    if (!frame) {
        s.messages.showMessage(MessageOwner::frame, MSG_NO_HELP_MANAGER, true);
        return;
    }
    s.frame = frame;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        s.keyFilter = std::make_unique<HelpKeyFilter>([&s](QWidget* target) { return s.onHelpKey(target); });
        app->installEventFilter(s.keyFilter.get());
    }
    s.enabled = true;
}

void HelpManager::destroyHelp() {
    State& s = *state_;
    if (s.keyFilter) {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(s.keyFilter.get());
        s.keyFilter.reset();
    }
    s.window.reset();
    s.library.reset();
}

bool HelpManager::helpEnabled() const { return state_->enabled; }

void HelpManager::showUsingHelp() {
    state_->command(state_->library ? state_->library->usingHelpPanel : std::nullopt);
}

void HelpManager::showGeneralHelp() { state_->command(helpTableRow(kMainWindowId)->extendedPanel); }

void HelpManager::showKeysHelp() { state_->command(kKeysHelpPanel); }

void HelpManager::showHelpIndex() {
    state_->command(state_->library ? state_->library->indexPanel : std::nullopt);
}

void HelpManager::showHelpPanel(int panel) {
    State& s = *state_;
    if (!s.enabled) return;
    // Asked for by a dialog's Help button: beside that dialog.
    if (!s.display(panel, QApplication::activeModalWidget())) s.messages.showMessage(MessageOwner::frame, MSG_NO_HELP_PANEL, true);
}

HelpWindow* HelpManager::window() const { return state_->window.get(); }
