#pragma once

#include <cstdint>
#include <span>

// A dialog as its resource describes it: controls in dialog units, origin at the lower left.

enum class ControlKind { staticText, pushButton, slider, listBox, multiLineEdit, groupBox, valueSet, staticBitmap };

// Style bits of a control; combine with |.
enum ControlStyle : std::uint32_t {
    CS_NONE = 0,
    CS_TABSTOP = 1u << 0,
    CS_GROUP = 1u << 1,
    CS_DEFAULT = 1u << 2,  // the push button that Enter presses
    CS_LEFT = 1u << 3,
    CS_RIGHT = 1u << 4,
    CS_CENTER = 1u << 5,
    CS_TOP = 1u << 6,
    CS_VCENTER = 1u << 7,
    CS_READONLY = 1u << 8,
    CS_WORDWRAP = 1u << 9,
    CS_VSCROLL = 1u << 10,
    CS_BORDER = 1u << 11,
    CS_RED = 1u << 12,  // red foreground
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::staticText;
    const char* text = "";  // '~' marks the mnemonic letter
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = CS_NONE;
    int increments = 0;  // slider: number of arm positions; value set: columns
    int rows = 0;        // value set
    int labelId = 0;     // a control without text of its own: the static text or group box naming it
                         // for assistive technology; 0 names it by the dialog's title
};

struct DialogTemplate {
    int id = 0;
    const char* title = "";
    int cx = 0, cy = 0;
    std::span<const ControlTemplate> controls;
};
