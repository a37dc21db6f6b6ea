/*
 * Searches the constant help tables from the top: a window id gives its row, a row and an item id
 * give a panel.
 */
#include "shell/help/HelpTables.h"

const HelpTableRow* helpTableRow(int windowId) {
    for (const HelpTableRow& row : kHelpTable) {
        if (row.windowId == windowId) return &row;
    }
    return nullptr;
}

int helpPanelForItem(const HelpTableRow& row, std::optional<int> itemId) {
    if (itemId) {
        for (const HelpSubtableEntry& entry : row.subtable) {
            // In the main window's row, item 4900 gives 2300.
            if (entry.itemId == *itemId) return entry.panel;
        }
    }
    return row.extendedPanel;
}
