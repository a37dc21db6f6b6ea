#include "shell/dialogs/SliderValue.h"

#include "shell/dialogs/TemplateDialog.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

void SliderValue::show(TemplateDialog& dialog, int value) const {
    auto* slider = dialog.controlAs<QSlider>(sliderId);
    {
        // An edited profile may name a value beyond the ends; the arm stops there.
        const QSignalBlocker quiet(slider);
        // The arm's own values are the numbers shown, so that a screen reader reads the same.
        if (slider->minimum() != offset) slider->setRange(offset, offset + slider->maximum() - slider->minimum());
        slider->setValue(value);
    }
    follow(dialog);
}

void SliderValue::follow(TemplateDialog& dialog) const {
    dialog.setControlText(textId, QString::number(value(dialog)));
}

int SliderValue::value(const TemplateDialog& dialog) const {
    return dialog.controlAs<QSlider>(sliderId)->value();
}

bool sliderDlgProc(TemplateDialog& dialog, const DialogEvent& event, const SliderValue& slider, int initial,
                   const std::function<void(int)>& accept) {
    switch (event.message) {
    case DialogMessage::initDialog: slider.show(dialog, initial); return true;
    case DialogMessage::control:
        if (event.id != slider.sliderId || event.notification != SLN_CHANGE) return false;
        slider.follow(dialog);
        return true;
    case DialogMessage::command: return okOrCancel(dialog, event, [&] { accept(slider.value(dialog)); });
    }
    return false;
}
