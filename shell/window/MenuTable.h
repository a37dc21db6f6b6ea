#pragma once

#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <span>

// Menu 1: the main window's menu bar, one row per item in the order shown.
// A choice is one of the items of its pull-down that mark the one choice in force, as radio items.
enum class MenuKind { pullDown, cascade, command, checkCommand, choice, separator };

struct MenuEntry {
    std::uint16_t parent;  // id of the pull-down holding the item; 0 for the menu bar itself
    std::uint16_t id;
    const char* text;      // "~" marks the mnemonic, "\t" precedes the key name shown at the right
    MenuKind kind;
};

std::span<const MenuEntry> mainMenu();

// Accelerator table 1: keys and the commands they send. The specified keys come first and carry
// no modifiers; the additions after them may.
struct Accelerator {
    int key;  // a Qt::Key
    std::uint16_t command;
    int modifiers = 0;  // Qt::KeyboardModifier bits

    int combined() const { return key | modifiers; }
};

std::span<const Accelerator> mainAccelerators();
