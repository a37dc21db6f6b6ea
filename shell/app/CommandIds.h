#pragma once

#include "core/game/Moves.h"

#include <cstdint>

// Command ids of the menu bar, the accelerator table and the dispatcher (the four direction ids
// are the rules' own, in core/game/Moves.h).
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
// The solver's help, after them.
constexpr std::uint16_t CMD_HINT = 4830;
constexpr std::uint16_t CMD_SHOW_SOLUTION = 4840;
constexpr std::uint16_t CMD_UNDO_TO_WINNABLE = 4850;
constexpr std::uint16_t CMD_SOLVABILITY_WATCH = 5200;
