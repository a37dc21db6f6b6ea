#pragma once

#include <optional>
#include <span>

// The help tables: which panel describes which window, and which items of it. Item ids are command
// ids for menu items and control ids for dialog controls.
struct HelpSubtableEntry {
    int itemId;
    int panel;
};

struct HelpTableRow {
    int windowId;
    int subtableId;
    std::span<const HelpSubtableEntry> subtable;
    int extendedPanel;  // the window's general help, and the help for items without an entry
};

constexpr int kMainWindowId = 1;
constexpr int kProductInfoWindowId = 1001;
constexpr int kSelectLevelWindowId = 100;
constexpr int kLevelCompleteWindowId = 200;
constexpr int kCustomSizeWindowId = 300;
constexpr int kBackgroundColorWindowId = 400;
constexpr int kHighScoresWindowId = 500;
constexpr int kNoSubtable = 0;
constexpr int kHelpTableId = 1000;
constexpr int kKeysHelpPanel = 2950;  // the main window's keys help

// Help subtable 2000, the main frame. The Game and Options menus have no entry on purpose; the
// items added to the Game menu after them do. Open Level File is command 1200 and has its row.
inline constexpr HelpSubtableEntry kMainWindowSubtable[] = {
    {.itemId = 1000, .panel = 2210},  // no menu item: the board itself
    {.itemId = 1200, .panel = 2230},  // command 1200, text level files
    {.itemId = 9000, .panel = 2910},  // the Help pull-down
    {.itemId = 9400, .panel = 2920},  // Help index
    {.itemId = 9200, .panel = 2930},  // General help
    {.itemId = 9100, .panel = 2940},  // Using help
    {.itemId = 9500, .panel = 2970},  // Product information
    {.itemId = 4800, .panel = 2250},  // Undo Move
    {.itemId = 4810, .panel = 2250},  // Redo Move
    {.itemId = 4900, .panel = 2300},  // Quit, described with the Game menu
    {.itemId = 4850, .panel = 2270},  // Replay My Best
    {.itemId = 4860, .panel = 2270},  // Copy Solution
    {.itemId = 4870, .panel = 2245},  // Paste Level
    {.itemId = 4880, .panel = 2245},  // Copy Level as It Stands
    {.itemId = 6000, .panel = 2420},  // Language, and its three items
    {.itemId = 6100, .panel = 2420},
    {.itemId = 6200, .panel = 2420},
    {.itemId = 6300, .panel = 2420},
    {.itemId = 4830, .panel = 2272},  // Hint
    {.itemId = 4840, .panel = 2275},  // Show Solution
    {.itemId = 4890, .panel = 2280},  // Undo to Last Winnable Position
    {.itemId = 5200, .panel = 2280},  // Solvability Watch
    {.itemId = 4910, .panel = 2292},  // Snapshots
    {.itemId = 4920, .panel = 2294},  // Levels
    {.itemId = 5320, .panel = 2290},  // Resume Position
    {.itemId = 3500, .panel = 2430},  // Fit to Window
    {.itemId = 5310, .panel = 2430},  // Full Screen
    {.itemId = 5300, .panel = 2285},  // Status Bar
    {.itemId = 7000, .panel = 2277},  // Playback Speed, and its four items
    {.itemId = 7100, .panel = 2277},
    {.itemId = 7200, .panel = 2277},
    {.itemId = 7300, .panel = 2277},
    {.itemId = 7400, .panel = 2277},
    {.itemId = 4930, .panel = 2296},  // Edit Level
    {.itemId = 4940, .panel = 2296},  // New Level...
    {.itemId = 8000, .panel = 2440},  // Board Colours, and its four items
    {.itemId = 8100, .panel = 2440},
    {.itemId = 8200, .panel = 2440},
    {.itemId = 8300, .panel = 2440},
    {.itemId = 8400, .panel = 2440},
};

// Help subtable 3000, the product-information dialog.
inline constexpr HelpSubtableEntry kProductInfoSubtable[] = {
    {.itemId = 1, .panel = 3110},  // its only push button
};

// Help table 1000. The game's other dialogs follow the first two rows, so that F1 in each of them
// shows its own panel rather than the main window's.
inline constexpr HelpTableRow kHelpTable[] = {
    {.windowId = kMainWindowId, .subtableId = 2000, .subtable = kMainWindowSubtable, .extendedPanel = 2100},
    {.windowId = kProductInfoWindowId, .subtableId = 3000, .subtable = kProductInfoSubtable, .extendedPanel = 3100},
    {.windowId = kSelectLevelWindowId, .subtableId = kNoSubtable, .subtable = {}, .extendedPanel = 2510},
    {.windowId = kHighScoresWindowId, .subtableId = kNoSubtable, .subtable = {}, .extendedPanel = 2520},
    {.windowId = kLevelCompleteWindowId, .subtableId = kNoSubtable, .subtable = {}, .extendedPanel = 2530},
    {.windowId = kCustomSizeWindowId, .subtableId = kNoSubtable, .subtable = {}, .extendedPanel = 2540},
    {.windowId = kBackgroundColorWindowId, .subtableId = kNoSubtable, .subtable = {}, .extendedPanel = 2550},
};

// The row of window `windowId`; null for a window the table does not name.
const HelpTableRow* helpTableRow(int windowId);
// The panel for item `itemId` of the row's window: its subtable entry, else the extended help.
int helpPanelForItem(const HelpTableRow& row, std::optional<int> itemId);
