/*
 * Holds the menu bar and the window's keyboard shortcuts as two constant tables and hands each out
 * as a read-only span. MainWindow walks the first once to build its menus and the second once to
 * create window-wide actions, and both kinds of action end in the same send(id), so a menu item
 * and its key meet only in the command id. A shortcut is therefore written twice: after the tab in
 * the menu text, where it is shown beside the item, and as an accelerator row, which makes the key
 * work while the board is in play. Change the two together.
 */
#include "shell/window/MenuTable.h"

#include "shell/window/CommandIds.h"

#include <Qt>

namespace {

using enum MenuKind;

// Row order is the order on screen, and a parent's row must come before its children: buildMenuBar
// looks the parent up with menus.at(), which throws when that menu has not been made yet. Rows
// with parent 0 hang on the bar itself and must be pullDown, since the other leaf kinds cast their
// parent to QMenu. Choice rows under one parent share one exclusive group, so a second independent
// set of choices needs a cascade of its own. Separators may all share one id because they are
// never entered in the action map; any other id must be unique, or the later row replaces the
// earlier one there.
constexpr MenuEntry kMenu[] = {
    {.parent = 0, .id = CMD_GAME_MENU, .text = "~Game", .kind = pullDown},
    {.parent = CMD_GAME_MENU, .id = CMD_RESTART, .text = "~Restart\tF2", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_PREVIOUS_LEVEL, .text = "~Previous Level\tF5", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_NEXT_LEVEL, .text = "Ne~xt Level\tF6", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_SELECT_LEVEL, .text = "~Select Level...\tF8", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_SAVE_POSITION, .text = "Save Posi~tion\tF9", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_RESTORE_POSITION, .text = "Restore P~osition\tF10", .kind = command},
    {.parent = CMD_GAME_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_GAME_MENU, .id = CMD_HIGH_SCORES, .text = "~High Scores...", .kind = command},
    {.parent = CMD_GAME_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_GAME_MENU, .id = CMD_UNDO, .text = "~Undo Move\tCtrl+Z", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_REDO, .text = "Re~do Move\tCtrl+Y", .kind = command},
    {.parent = CMD_GAME_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_GAME_MENU, .id = CMD_LOAD_TEXT_LEVEL, .text = "Open Level ~File...\tCtrl+O", .kind = command},
    {.parent = CMD_GAME_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_GAME_MENU, .id = CMD_HINT, .text = "H~int\tCtrl+H", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_SHOW_SOLUTION, .text = "Sho~w Solution\tCtrl+L", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_UNDO_TO_WINNABLE, .text = "Undo to Last Winna~ble Position\tCtrl+U", .kind = command},
    {.parent = CMD_GAME_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_GAME_MENU, .id = CMD_REPLAY_BEST, .text = "Replay ~My Best", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_COPY_SOLUTION, .text = "~Copy Solution", .kind = command},
    {.parent = CMD_GAME_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_GAME_MENU, .id = CMD_PASTE_LEVEL, .text = "Paste Le~vel\tCtrl+V", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_COPY_LEVEL, .text = "Cop~y Level as It Stands\tCtrl+C", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_SNAPSHOTS, .text = "Sn~apshots...\tCtrl+Shift+S", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_LEVEL_BROWSER, .text = "~Levels...\tCtrl+B", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_EDIT_LEVEL, .text = "~Edit Level\tCtrl+E", .kind = command},
    {.parent = CMD_GAME_MENU, .id = CMD_NEW_LEVEL, .text = "~New Level...\tCtrl+N", .kind = command},
    // Quit last: the game's own items above it, the separator before it.
    {.parent = CMD_GAME_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_GAME_MENU, .id = CMD_QUIT, .text = "~Quit\tCtrl+Q", .kind = command},
    {.parent = 0, .id = CMD_OPTIONS_MENU, .text = "~Options", .kind = pullDown},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_SIZE_MENU, .text = "~Size", .kind = cascade},
    {.parent = CMD_SIZE_MENU, .id = CMD_SIZE_VGA, .text = "VGA  (18x18)", .kind = choice},
    {.parent = CMD_SIZE_MENU, .id = CMD_SIZE_SVGA, .text = "SVGA (26x26)", .kind = choice},
    {.parent = CMD_SIZE_MENU, .id = CMD_SIZE_XGA, .text = "XGA  (32x32)", .kind = choice},
    {.parent = CMD_SIZE_MENU, .id = CMD_SIZE_CUSTOM, .text = "Custom...", .kind = choice},
    {.parent = CMD_SIZE_MENU, .id = CMD_SIZE_FIT, .text = "Fit to ~Window", .kind = choice},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_SOUND, .text = "S~ound", .kind = checkCommand},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_BACKGROUND_COLOR, .text = "~Background Color...", .kind = command},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_LANGUAGE_MENU, .text = "~Language", .kind = cascade},
    {.parent = CMD_LANGUAGE_MENU, .id = CMD_LANGUAGE_DESKTOP, .text = "~As the Desktop", .kind = choice},
    {.parent = CMD_LANGUAGE_MENU, .id = CMD_LANGUAGE_ENGLISH, .text = "~English", .kind = choice},
    {.parent = CMD_LANGUAGE_MENU, .id = CMD_LANGUAGE_GERMAN, .text = "~Deutsch", .kind = choice},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_SOLVABILITY_WATCH, .text = "Solvability ~Watch", .kind = checkCommand},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_STATUS_BAR, .text = "S~tatus Bar", .kind = checkCommand},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_FULL_SCREEN, .text = "~Full Screen\tF11", .kind = checkCommand},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_SPEED_MENU, .text = "~Playback Speed", .kind = cascade},
    {.parent = CMD_SPEED_MENU, .id = CMD_SPEED_SLOW, .text = "~Slow", .kind = choice},
    {.parent = CMD_SPEED_MENU, .id = CMD_SPEED_NORMAL, .text = "~Normal", .kind = choice},
    {.parent = CMD_SPEED_MENU, .id = CMD_SPEED_FAST, .text = "~Fast", .kind = choice},
    {.parent = CMD_SPEED_MENU, .id = CMD_SPEED_INSTANT, .text = "~Instant", .kind = choice},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_RESUME_POSITION, .text = "~Resume Position", .kind = checkCommand},
    {.parent = CMD_OPTIONS_MENU, .id = CMD_PALETTE_MENU, .text = "Board ~Colours", .kind = cascade},
    {.parent = CMD_PALETTE_MENU, .id = CMD_PALETTE_DESKTOP, .text = "~As the Desktop", .kind = choice},
    {.parent = CMD_PALETTE_MENU, .id = CMD_PALETTE_STANDARD, .text = "~Standard", .kind = choice},
    {.parent = CMD_PALETTE_MENU, .id = CMD_PALETTE_DARK, .text = "~Dark", .kind = choice},
    {.parent = CMD_PALETTE_MENU, .id = CMD_PALETTE_HIGH_CONTRAST, .text = "~High Contrast", .kind = choice},
    {.parent = 0, .id = CMD_HELP_MENU, .text = "~Help", .kind = pullDown},
    {.parent = CMD_HELP_MENU, .id = CMD_HELP_INDEX, .text = "Help ~index", .kind = command},
    {.parent = CMD_HELP_MENU, .id = CMD_GENERAL_HELP, .text = "~General help", .kind = command},
    {.parent = CMD_HELP_MENU, .id = CMD_USING_HELP, .text = "~Using help", .kind = command},
    {.parent = CMD_HELP_MENU, .id = MENU_SEPARATOR, .text = "", .kind = separator},
    {.parent = CMD_HELP_MENU, .id = CMD_PRODUCT_INFO, .text = "~Product information", .kind = command},
};

// Several keys may send one command, as Ctrl+Z and Backspace both undo, but a key with its
// modifiers may stand here only once: Qt treats two window-wide actions on the same shortcut as
// ambiguous and triggers neither. Modifiers count as part of the key, so Ctrl+Z (0x0400005A) and
// Ctrl+Shift+Z (0x0600005A) are different entries and can undo and redo. The four arrows must stay
// without modifiers, because installAccelerators looks them up by the bare key to hand them to
// MoveKeys, and a missing one would arrive there as null. The arrows have no menu item, so these
// rows are their only binding.
constexpr Accelerator kAccelerators[] = {
    {.key = Qt::Key_Up, .command = CMD_UP},
    {.key = Qt::Key_Down, .command = CMD_DOWN},
    {.key = Qt::Key_Right, .command = CMD_RIGHT},
    {.key = Qt::Key_Left, .command = CMD_LEFT},
    {.key = Qt::Key_F2, .command = CMD_RESTART},
    {.key = Qt::Key_F5, .command = CMD_PREVIOUS_LEVEL},
    {.key = Qt::Key_F6, .command = CMD_NEXT_LEVEL},
    {.key = Qt::Key_F8, .command = CMD_SELECT_LEVEL},
    {.key = Qt::Key_F9, .command = CMD_SAVE_POSITION},
    {.key = Qt::Key_F10, .command = CMD_RESTORE_POSITION},
    {.key = Qt::Key_Z, .command = CMD_UNDO, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_Backspace, .command = CMD_UNDO},
    {.key = Qt::Key_Y, .command = CMD_REDO, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_Z, .command = CMD_REDO, .modifiers = Qt::ControlModifier | Qt::ShiftModifier},
    {.key = Qt::Key_O, .command = CMD_LOAD_TEXT_LEVEL, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_Q, .command = CMD_QUIT, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_V, .command = CMD_PASTE_LEVEL, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_C, .command = CMD_COPY_LEVEL, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_H, .command = CMD_HINT, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_L, .command = CMD_SHOW_SOLUTION, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_U, .command = CMD_UNDO_TO_WINNABLE, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_S, .command = CMD_SNAPSHOTS, .modifiers = Qt::ControlModifier | Qt::ShiftModifier},
    {.key = Qt::Key_B, .command = CMD_LEVEL_BROWSER, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_F11, .command = CMD_FULL_SCREEN},
    {.key = Qt::Key_E, .command = CMD_EDIT_LEVEL, .modifiers = Qt::ControlModifier},
    {.key = Qt::Key_N, .command = CMD_NEW_LEVEL, .modifiers = Qt::ControlModifier},
};

}  // namespace

// The span points straight at the constant table, which lives as long as the program, so callers
// may keep it or the text pointers in its rows. The tilde stands before an item's mnemonic letter;
// within each menu these letters differ, the Game menu's 22 commands using 22 of them, so a new
// item there needs one still free.
std::span<const MenuEntry> mainMenu() { return kMenu; }

// Row order carries no meaning here, unlike in the menu: each row becomes its own action, and the
// arrows are looked up only after the whole table has been installed. Nothing checks these rows
// against the keys in the menu texts, so a mismatch shows only as an item whose displayed key does
// nothing or does something else.
std::span<const Accelerator> mainAccelerators() { return kAccelerators; }
