/*
 * Turns command ids into actions. One table pairs an id with the function to run on the shared
 * CommandContext; an id without a row is handed on as a direction. A second table says for each
 * choice item whether it is in force, judged from the settings and the window, so the menu marks
 * are worked out anew rather than tracked. Commands that change a setting store it first and then
 * pass it to the window, view or playback; applyWindowSettings passes on the stored ones in one
 * go.
 */
#include "shell/commands/CommandTable.h"

#include "game/GameSession.h"
#include "game/KeptSolutions.h"
#include "game/LevelLoading.h"
#include "game/LevelSharing.h"
#include "game/Moves.h"
#include "game/MovePlayback.h"
#include "game/Navigation.h"
#include "game/StatusBar.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"
#include "shell/assists/SolverHelp.h"
#include "shell/browser/LevelBrowserDialog.h"
#include "shell/browser/SnapshotsDialog.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/editor/EditorMode.h"
#include "shell/help/HelpManager.h"
#include "shell/lang/LanguagePreference.h"
#include "shell/lang/QtTextTranslator.h"
#include "shell/view/BoardView.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

// The clipboard's text as UTF-8; a level copied from a web page arrives as plain text.
void pasteFromClipboard(CommandContext& c) {
    // Kept in a named variable because the string_view below points into its bytes until
    // pasteLevel returns.
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    pasteLevel(c.session, c.host, c.textHost, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// With no level to copy, the clipboard keeps what it had and the status bar says nothing.
void copyToClipboard(CommandContext& c) {
    const std::string text = copiedLevel(c.session);
    if (text.empty()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    tellInStatusBar(c, shownText("StatusBar", "Level copied"));
}

bool marksChoice(std::uint16_t id);

// The beeps say it only where there is sound; the status bar says it always. A save keeps a fresh
// copy of the board, made before the old one goes, so the copy held tells whether it was made.
void saveAndTell(CommandContext& c) {
    // Only compared as an address, never read: the save may already have freed the copy it points
    // to.
    const Cell* before = c.session.saved.cells.get();
    savePosition(c.session, c.host);
    if (c.session.saved.present() && c.session.saved.cells.get() != before)
        tellInStatusBar(c, shownText("StatusBar", "Position saved"));
}

// Stores the speed, 0 slow to 3 instant, and changes the playback at once. applyWindowSettings
// uses the same conversion to an interval, so a stored speed plays the same in the next run.
void setPlaybackSpeed(CommandContext& c, std::uint8_t speed) {
    c.session.settings.playbackSpeed = speed;
    c.playback.setIntervalMs(MovePlayback::intervalForSpeed(speed));
}

// 0 as the desktop, 1 standard, 2 dark, 3 high contrast.
void setBoardColours(CommandContext& c, std::uint8_t choice) {
    // The view is passed no value, so the setting has to be stored before it is told to follow.
    c.session.settings.boardColours = choice;
    c.window.client()->followColours();
}

// Plain function pointers keep the table constexpr; the lambdas in it must therefore capture
// nothing and take all they need from the context.
struct Choice {
    std::uint16_t id;
    bool (*inForce)(const CommandContext&);
};

// A preset counts only while fitting is off: with tile size 26 and fitting on, the Fit item is
// marked and the 26 item is not.
bool presetSize(const CommandContext& c, std::int16_t size) {
    return !c.session.settings.fitToWindow && c.session.settings.tileSize == size;
}

// Every choice menu's items and when each is the one in force.
constexpr Choice kChoices[] = {
    {.id = CMD_SIZE_VGA, .inForce = [](const CommandContext& c) { return presetSize(c, 18); }},
    {.id = CMD_SIZE_SVGA, .inForce = [](const CommandContext& c) { return presetSize(c, 26); }},
    {.id = CMD_SIZE_XGA, .inForce = [](const CommandContext& c) { return presetSize(c, 32); }},
    {.id = CMD_SIZE_CUSTOM,
     .inForce = [](const CommandContext& c) {
         // Any fixed size that is not a preset, such as 40, counts as custom. Exactly one of the
         // five size items is therefore in force at any time. A new preset has to be added here as
         // well.
         return !c.session.settings.fitToWindow && !presetSize(c, 18) && !presetSize(c, 26) && !presetSize(c, 32);
     }},
    {.id = CMD_SIZE_FIT, .inForce = [](const CommandContext& c) { return c.session.settings.fitToWindow; }},
    {.id = CMD_SPEED_SLOW, .inForce = [](const CommandContext& c) { return c.session.settings.playbackSpeed == 0; }},
    {.id = CMD_SPEED_NORMAL, .inForce = [](const CommandContext& c) { return c.session.settings.playbackSpeed == 1; }},
    {.id = CMD_SPEED_FAST, .inForce = [](const CommandContext& c) { return c.session.settings.playbackSpeed == 2; }},
    {.id = CMD_SPEED_INSTANT, .inForce = [](const CommandContext& c) { return c.session.settings.playbackSpeed == 3; }},
    {.id = CMD_STATUS_BAR, .inForce = [](const CommandContext& c) { return c.session.settings.statusBar; }},
    {.id = CMD_PALETTE_DESKTOP, .inForce = [](const CommandContext& c) { return c.session.settings.boardColours == 0; }},
    {.id = CMD_PALETTE_STANDARD, .inForce = [](const CommandContext& c) { return c.session.settings.boardColours == 1; }},
    {.id = CMD_PALETTE_DARK, .inForce = [](const CommandContext& c) { return c.session.settings.boardColours == 2; }},
    {.id = CMD_PALETTE_HIGH_CONTRAST, .inForce = [](const CommandContext& c) { return c.session.settings.boardColours == 3; }},
    {.id = CMD_FULL_SCREEN, .inForce = [](const CommandContext& c) { return c.window.fullScreen(); }},
};

// `run` takes nothing but the context. Functions with that signature stand in the table directly;
// the others are wrapped in a lambda that fills in their arguments.
struct CommandRow {
    std::uint16_t id;
    void (*run)(CommandContext&);
};

// Searched from the top, and the first match runs, so a second row with the same id would never be
// reached. The solver and the editor may be null in the context; their rows test this and then do
// nothing.
constexpr CommandRow kCommands[] = {
    {.id = CMD_LOAD_TEXT_LEVEL, .run = [](CommandContext& c) { loadTextLevel(c.session, c.host, c.textHost); }},
    {.id = CMD_UP, .run = [](CommandContext& c) { onDirection(c.session, c.host, CMD_UP); }},
    {.id = CMD_DOWN, .run = [](CommandContext& c) { onDirection(c.session, c.host, CMD_DOWN); }},
    {.id = CMD_RIGHT, .run = [](CommandContext& c) { onDirection(c.session, c.host, CMD_RIGHT); }},
    {.id = CMD_LEFT, .run = [](CommandContext& c) { onDirection(c.session, c.host, CMD_LEFT); }},
    {.id = CMD_SIZE_VGA, .run = [](CommandContext& c) { setTileSize(c, 18); }},
    {.id = CMD_SIZE_SVGA, .run = [](CommandContext& c) { setTileSize(c, 26); }},
    {.id = CMD_SIZE_XGA, .run = [](CommandContext& c) { setTileSize(c, 32); }},
    {.id = CMD_SIZE_CUSTOM, .run = customTileSize},
    {.id = CMD_SELECT_LEVEL, .run = [](CommandContext& c) { selectLevel(c.session, c.host); }},
    {.id = CMD_NEXT_LEVEL, .run = [](CommandContext& c) { nextLevel(c.session, c.host); }},
    {.id = CMD_PREVIOUS_LEVEL, .run = [](CommandContext& c) { previousLevel(c.session, c.host); }},
    {.id = CMD_RESTART, .run = [](CommandContext& c) { restartLevel(c.session, c.host); }},
    {.id = CMD_HIGH_SCORES, .run = showHighScores},
    {.id = CMD_SAVE_POSITION, .run = saveAndTell},
    {.id = CMD_RESTORE_POSITION, .run = [](CommandContext& c) { restorePosition(c.session, c.host); }},
    {.id = CMD_SOUND, .run = toggleSound},
    {.id = CMD_BACKGROUND_COLOR, .run = chooseBackgroundColor},
    {.id = CMD_USING_HELP, .run = [](CommandContext& c) { c.help.showUsingHelp(); }},
    {.id = CMD_GENERAL_HELP, .run = [](CommandContext& c) { c.help.showGeneralHelp(); }},
    {.id = CMD_KEYS_HELP, .run = [](CommandContext& c) { c.help.showKeysHelp(); }},
    {.id = CMD_HELP_INDEX, .run = [](CommandContext& c) { c.help.showHelpIndex(); }},
    {.id = CMD_PRODUCT_INFO, .run = showProductInfo},
    {.id = CMD_UNDO, .run = [](CommandContext& c) { onUndo(c.session, c.host); }},
    {.id = CMD_REDO, .run = [](CommandContext& c) { onRedo(c.session, c.host); }},
    {.id = CMD_LANGUAGE_DESKTOP, .run = [](CommandContext& c) { setLanguage(c, ""); }},
    {.id = CMD_LANGUAGE_ENGLISH, .run = [](CommandContext& c) { setLanguage(c, "en"); }},
    {.id = CMD_LANGUAGE_GERMAN, .run = [](CommandContext& c) { setLanguage(c, "de"); }},
    // Ends the run as closing the window does: the same close, the same shutdown.
    {.id = CMD_QUIT, .run = [](CommandContext& c) { c.window.close(); }},
    {.id = CMD_REPLAY_BEST, .run = [](CommandContext& c) { replayKeptSolution(c.session, c.host, c.playback); }},
    {.id = CMD_COPY_SOLUTION, .run = copySolution},
    {.id = CMD_PASTE_LEVEL, .run = pasteFromClipboard},
    {.id = CMD_COPY_LEVEL, .run = copyToClipboard},
    {.id = CMD_HINT, .run = [](CommandContext& c) { if (c.solver) c.solver->hint(); }},
    {.id = CMD_SHOW_SOLUTION, .run = [](CommandContext& c) { if (c.solver) c.solver->showSolution(); }},
    {.id = CMD_UNDO_TO_WINNABLE, .run = [](CommandContext& c) { if (c.solver) c.solver->undoToWinnable(); }},
    {.id = CMD_SOLVABILITY_WATCH, .run = [](CommandContext& c) { if (c.solver) c.solver->toggleWatch(); }},
    {.id = CMD_RESUME_POSITION, .run = toggleResumePosition},
    {.id = CMD_SNAPSHOTS, .run = [](CommandContext& c) {
         // The clock is passed as a function, so the dialog reads the time for each snapshot
         // taken, not once when it opens.
         runSnapshotsDialog(c.window.client(), c.session, c.host,
                            [] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); });
     }},
    {.id = CMD_LEVEL_BROWSER, .run = [](CommandContext& c) { runLevelBrowserDialog(c.window.client(), c.session, c.host); }},
    {.id = CMD_SIZE_FIT, .run = fitToWindow},
    {.id = CMD_STATUS_BAR, .run = toggleStatusBar},
    {.id = CMD_FULL_SCREEN, .run = [](CommandContext& c) { c.window.setFullScreen(!c.window.fullScreen()); }},
    {.id = CMD_SPEED_SLOW, .run = [](CommandContext& c) { setPlaybackSpeed(c, 0); }},
    {.id = CMD_SPEED_NORMAL, .run = [](CommandContext& c) { setPlaybackSpeed(c, 1); }},
    {.id = CMD_SPEED_FAST, .run = [](CommandContext& c) { setPlaybackSpeed(c, 2); }},
    {.id = CMD_SPEED_INSTANT, .run = [](CommandContext& c) { setPlaybackSpeed(c, 3); }},
    {.id = CMD_EDIT_LEVEL, .run = [](CommandContext& c) { if (c.editor) c.editor->editLevel(); }},
    {.id = CMD_NEW_LEVEL, .run = [](CommandContext& c) { if (c.editor) c.editor->newLevel(); }},
    {.id = CMD_PALETTE_DESKTOP, .run = [](CommandContext& c) { setBoardColours(c, 0); }},
    {.id = CMD_PALETTE_STANDARD, .run = [](CommandContext& c) { setBoardColours(c, 1); }},
    {.id = CMD_PALETTE_DARK, .run = [](CommandContext& c) { setBoardColours(c, 2); }},
    {.id = CMD_PALETTE_HIGH_CONTRAST, .run = [](CommandContext& c) { setBoardColours(c, 3); }},
};

// Tells whether the item is one of a menu of choices or a mark kept by kChoices. The language
// items are named apart because their marks come from the stored preference and not from the
// context. A new choice item that is missing here and in kChoices would keep whatever mark the
// click gave it.
bool marksChoice(std::uint16_t id) {
    if (id == CMD_LANGUAGE_DESKTOP || id == CMD_LANGUAGE_ENGLISH || id == CMD_LANGUAGE_GERMAN) return true;
    for (const Choice& choice : kChoices) {
        if (choice.id == id) return true;
    }
    return false;
}

}  // namespace

// Runs the first row with this id and returns. Marks are renewed only after the command, so they
// show the settings as it left them.
void dispatchCommand(CommandContext& context, std::uint16_t id) {
    for (const CommandRow& row : kCommands) {
        if (row.id == id) {
            row.run(context);
            // A choice item marks itself when clicked, also where the command changed nothing
            // (a cancelled dialog): the marks follow the settings again.
            if (marksChoice(id)) markChoices(context);
            return;
        }
    }
    // Reached only when no row matched; the id is passed on unchanged, as the four direction rows
    // do with theirs.
    onDirection(context.session, context.host, id);
}

// Sets each item on or off, so the mark of the earlier choice goes as the new one comes. An empty
// stored language means that of the desktop; a stored code other than "en" or "de" leaves all
// three language items unmarked.
void markChoices(CommandContext& context) {
    for (const Choice& choice : kChoices) context.window.setChecked(choice.id, choice.inForce(context));
    const std::string language = storedLanguage();
    context.window.setChecked(CMD_LANGUAGE_DESKTOP, language.empty());
    context.window.setChecked(CMD_LANGUAGE_ENGLISH, language == "en");
    context.window.setChecked(CMD_LANGUAGE_GERMAN, language == "de");
}

// Brings window, playback and view in line with the stored settings without changing any of them.
// The marks come last, once the window has taken its state. The sound and resume marks are not
// covered here: setSoundCheck and setResumeCheck set those.
void applyWindowSettings(CommandContext& context) {
    const Settings& settings = context.session.settings;
    context.window.setStatusBarShown(settings.statusBar);
    context.window.setFitToWindow(settings.fitToWindow);
    context.playback.setIntervalMs(MovePlayback::intervalForSpeed(settings.playbackSpeed));
    context.window.client()->followColours();
    markChoices(context);
}

// The note goes into the session first, and the bar's texts are then worked out from the session
// as a whole. Setting the texts first would show the bar without the new note.
void tellInStatusBar(CommandContext& context, const QString& text) {
    setStatusNote(context.session, text.toStdString());
    context.window.setStatusTexts(statusBarTexts(context.session));
}

// A fixed size and fitting to the window exclude each other, so fitting is switched off in the
// settings and in the window before the window is sized to the board.
void setTileSize(CommandContext& context, std::int16_t tileSize) {
    context.session.settings.tileSize = tileSize;
    context.session.settings.fitToWindow = false;
    context.window.setFitToWindow(false);
    context.host.fitWindowToBoard(context.session.settings.tileSize);
}

// The dialog writes the chosen size into the settings itself and returns 0 when one was chosen.
// After any other result fitting stays as it was; otherwise the steps are those of setTileSize.
void customTileSize(CommandContext& context) {
    if (runCustomSizeDialog(context.window.client(), context.session.settings) == 0) {
        context.session.settings.fitToWindow = false;
        context.window.setFitToWindow(false);
        context.host.fitWindowToBoard(context.session.settings.tileSize);
    }
}

// The tile size in the settings is left alone; while fitting is on, presetSize ignores it.
void fitToWindow(CommandContext& context) {
    context.session.settings.fitToWindow = true;
    context.window.setFitToWindow(true);
}

// The solver's part is told only after the setting and the bar have changed, and only where there
// is one.
void toggleStatusBar(CommandContext& context) {
    context.session.settings.statusBar = !context.session.settings.statusBar;
    context.window.setStatusBarShown(context.session.settings.statusBar);
    if (context.solver) context.solver->statusBarToggled();
}

void chooseBackgroundColor(CommandContext& context) {
    // The dialog works on a copy, so a result other than 0 leaves the colour in force untouched.
    // The new one appears with the repaint that update() schedules.
    std::uint16_t pendingColor = context.session.settings.backgroundColor;
    if (runBackgroundColorDialog(context.window.client(), pendingColor) == 0) {
        context.session.settings.backgroundColor = pendingColor;
        context.window.client()->update();
    }
}

void showHighScores(CommandContext& context) {
    const auto pushes = keptBestPushesOfLevels(context.session);
    runHighScoresDialog(context.window.client(), context.session.scoreFile, pushes);
}

void showProductInfo(CommandContext& context) { runProductInfoDialog(context.window.client()); }

// Only stores the code and says when it takes effect; the texts on screen stay as they are. An
// empty code stands for the desktop's language, which is how markChoices reads it back.
void setLanguage(CommandContext& context, const char* code) {
    storeLanguage(code);
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                    shownText("Language", "The game shows the chosen language from its next start."),
                    QMessageBox::Ok, context.window.client());
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

void toggleSound(CommandContext& context) {
    std::int32_t& soundOn = context.session.settings.soundOn;
    // The setting is a number in which any value but 0 means on; toggling brings it back to 0 or
    // 1, so a stored 5 becomes 0 and then 1. The menu mark is set here because the sound item is
    // not in kChoices and dispatchCommand does not renew it.
    soundOn = soundOn != 0 ? 0 : 1;
    context.window.setSoundCheck(soundOn != 0);
}

// Shows the stored setting in the menu without changing it.
void setSoundCheck(CommandContext& context) { context.window.setSoundCheck(context.session.settings.soundOn != 0); }

// Without a kept solution this does nothing and leaves the clipboard alone. The status bar speaks
// only after the text has been handed over.
void copySolution(CommandContext& context) {
    const auto moves = keptSolution(context.session);
    if (!moves) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(QString::fromStdString(*moves));
        tellInStatusBar(context, shownText("StatusBar", "Solution copied"));
    }
}

// The item is not in kChoices either, so its mark is renewed here from the new value.
void toggleResumePosition(CommandContext& context) {
    bool& resume = context.session.settings.resumeBuiltIn;
    resume = !resume;
    setResumeCheck(context);
}

void setResumeCheck(CommandContext& context) {
    // The window may have no action for this id, in which case there is nothing to mark.
    if (QAction* item = context.window.menuAction(CMD_RESUME_POSITION)) item->setChecked(context.session.settings.resumeBuiltIn);
}
