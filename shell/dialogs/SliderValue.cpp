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
        slider->setValue(value - offset);
    }
    follow(dialog);
}

void SliderValue::follow(TemplateDialog& dialog) const {
    dialog.setControlText(textId, QString::number(value(dialog)));
}

int SliderValue::value(const TemplateDialog& dialog) const {
    return dialog.controlAs<QSlider>(sliderId)->value() + offset;
}
