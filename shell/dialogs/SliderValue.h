#pragma once

#include <functional>

class TemplateDialog;
struct DialogEvent;

// A slider whose arm stands for a number, shown in a static text beside it: arm position p means
// p + offset, and the slider's values are those numbers. Shared by the level and tile-size dialogs.
struct SliderValue {
    int sliderId;
    int textId;
    int offset;

    // Puts the arm on `value`, clamped to the slider's ends, and shows the number the arm means.
    void show(TemplateDialog& dialog, int value) const;
    // Shows the number for the arm where it is now.
    void follow(TemplateDialog& dialog) const;
    // The number the arm stands for now.
    int value(const TemplateDialog& dialog) const;
};

// The procedure of a dialog whose slider picks one number: shows `initial`, lets the number follow
// the arm, and on OK hands the number to `accept` and ends with 0; Cancel ends with 1.
bool sliderDlgProc(TemplateDialog& dialog, const DialogEvent& event, const SliderValue& slider, int initial,
                   const std::function<void(int)>& accept);
