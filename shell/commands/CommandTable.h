#pragma once

#include <cstdint>

class QString;

struct GameSession;
class GameHost;
class TextLevelHost;
class HelpManager;
class MainWindow;
class Speaker;
class MovePlayback;
class SolverHelp;

// Everything a command may act on.
struct CommandContext {
    GameSession& session;
    GameHost& host;
    TextLevelHost& textHost;
    HelpManager& help;
    MainWindow& window;  // owner of the dialogs (through its client) and of the Sound check mark
    Speaker& speaker;
    MovePlayback& playback;  // moves played on a timer, as Replay My Best starts them
    SolverHelp* solver = nullptr;  // the solver's help, where the run has it
};

// Carries out command `id`: its row of the command table, or for any other id the direction
// handler, which for a non-direction runs the completion test alone. Modal dialogs run to their
// end inside the call.
void dispatchCommand(CommandContext& context, std::uint16_t id);

// The view's option commands.
void setTileSize(CommandContext& context, std::int16_t tileSize);  // 18, 26 or 32; refits even when unchanged
void customTileSize(CommandContext& context);
void chooseBackgroundColor(CommandContext& context);
void showHighScores(CommandContext& context);
void showProductInfo(CommandContext& context);
// Keeps the player's language ("" for the desktop's) for the next start and says so.
void setLanguage(CommandContext& context, const char* code);
// Flips the sound setting; the check mark follows the setting, not its own former state.
void toggleSound(CommandContext& context);
// The check mark from the setting, the setting unchanged.
void setSoundCheck(CommandContext& context);
// The kept solution of the level in play onto the clipboard as notation, said in the status bar;
// nothing when none is kept.
void copySolution(CommandContext& context);

// Tiles fitted to the window, which the player may then size; a tile size command ends it.
void fitToWindow(CommandContext& context);
void toggleStatusBar(CommandContext& context);
// The marks of every choice menu (size, language, playback speed) and of the window's check items
// from the settings as they stand.
void markChoices(CommandContext& context);
// The window's options from the settings, as the run starts: status bar, fit, playback speed, marks.
void applyWindowSettings(CommandContext& context);
// What a command did that shows nothing else, as the status bar's note.
void tellInStatusBar(CommandContext& context, const QString& text);
// Whether the built-in levels go on at the next start where they were left; the check mark follows.
void toggleResumePosition(CommandContext& context);
void setResumeCheck(CommandContext& context);
