#pragma once

#include "game/Moves.h"

#include <cstdint>

// Command ids of the menu bar, the accelerator table and the dispatcher (the four direction ids
// are the rules' own, in game/Moves.h).
constexpr std::uint16_t CMD_LOAD_TEXT_LEVEL = 1200;
constexpr std::uint16_t CMD_SIZE_MENU = 3000;
constexpr std::uint16_t CMD_SIZE_VGA = 3100;
constexpr std::uint16_t CMD_SIZE_SVGA = 3200;
constexpr std::uint16_t CMD_SIZE_XGA = 3300;
constexpr std::uint16_t CMD_SIZE_CUSTOM = 3400;
constexpr std::uint16_t CMD_GAME_MENU = 4000;
constexpr std::uint16_t CMD_SELECT_LEVEL = 4100;
constexpr std::uint16_t CMD_NEXT_LEVEL = 4200;
constexpr std::uint16_t CMD_PREVIOUS_LEVEL = 4300;
constexpr std::uint16_t CMD_RESTART = 4400;
constexpr std::uint16_t CMD_HIGH_SCORES = 4500;
constexpr std::uint16_t CMD_SAVE_POSITION = 4600;
constexpr std::uint16_t CMD_RESTORE_POSITION = 4700;
constexpr std::uint16_t CMD_OPTIONS_MENU = 5000;
constexpr std::uint16_t CMD_SOUND = 5020;
constexpr std::uint16_t CMD_BACKGROUND_COLOR = 5100;
constexpr std::uint16_t CMD_HELP_MENU = 9000;
constexpr std::uint16_t CMD_USING_HELP = 9100;
constexpr std::uint16_t CMD_GENERAL_HELP = 9200;
constexpr std::uint16_t CMD_KEYS_HELP = 9300;
constexpr std::uint16_t CMD_HELP_INDEX = 9400;
constexpr std::uint16_t CMD_PRODUCT_INFO = 9500;
constexpr std::uint16_t MENU_SEPARATOR = 65535;

// Additions of the Game menu, in ids no specified item, key or command uses.
constexpr std::uint16_t CMD_UNDO = 4800;
constexpr std::uint16_t CMD_REDO = 4810;
constexpr std::uint16_t CMD_QUIT = 4900;
// The kept solution of the level in play: played from the start, or copied as notation.
constexpr std::uint16_t CMD_REPLAY_BEST = 4850;
constexpr std::uint16_t CMD_COPY_SOLUTION = 4860;
// A level shared as plain text: played from the clipboard, or put there as it stands.
constexpr std::uint16_t CMD_PASTE_LEVEL = 4870;
constexpr std::uint16_t CMD_COPY_LEVEL = 4880;

// The Options menu's Language cascade, after the specified items; a cascade's id is a multiple of 1000.
constexpr std::uint16_t CMD_LANGUAGE_MENU = 6000;
constexpr std::uint16_t CMD_LANGUAGE_DESKTOP = 6100;
constexpr std::uint16_t CMD_LANGUAGE_ENGLISH = 6200;
constexpr std::uint16_t CMD_LANGUAGE_GERMAN = 6300;
// The solver's help, after them.
constexpr std::uint16_t CMD_HINT = 4830;
constexpr std::uint16_t CMD_SHOW_SOLUTION = 4840;
constexpr std::uint16_t CMD_UNDO_TO_WINNABLE = 4890;
constexpr std::uint16_t CMD_SOLVABILITY_WATCH = 5200;
// Where play stopped: snapshots of the level in play, the browser of every level, and whether the
// built-in levels too go on where they were left at the next start.
constexpr std::uint16_t CMD_SNAPSHOTS = 4910;
constexpr std::uint16_t CMD_LEVEL_BROWSER = 4920;
constexpr std::uint16_t CMD_RESUME_POSITION = 5320;
// The window: tiles fitted to it, the status bar, full screen, and the speed of played moves.
constexpr std::uint16_t CMD_SIZE_FIT = 3500;
constexpr std::uint16_t CMD_STATUS_BAR = 5300;
constexpr std::uint16_t CMD_FULL_SCREEN = 5310;
constexpr std::uint16_t CMD_SPEED_MENU = 7000;
constexpr std::uint16_t CMD_SPEED_SLOW = 7100;
constexpr std::uint16_t CMD_SPEED_NORMAL = 7200;
constexpr std::uint16_t CMD_SPEED_FAST = 7300;
constexpr std::uint16_t CMD_SPEED_INSTANT = 7400;
// The level editor: the level in play opened for editing, or an empty room.
constexpr std::uint16_t CMD_EDIT_LEVEL = 4930;
constexpr std::uint16_t CMD_NEW_LEVEL = 4940;
// The board's colours: as the desktop, the pictures' own, or for dark and high-contrast desktops.
constexpr std::uint16_t CMD_PALETTE_MENU = 8000;
constexpr std::uint16_t CMD_PALETTE_DESKTOP = 8100;
constexpr std::uint16_t CMD_PALETTE_STANDARD = 8200;
constexpr std::uint16_t CMD_PALETTE_DARK = 8300;
constexpr std::uint16_t CMD_PALETTE_HIGH_CONTRAST = 8400;
