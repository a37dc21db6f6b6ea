#include "shell/dialogs/TemplateDialog.h"

#include "shell/dialogs/ColorValueSet.h"
#include "shell/dialogs/MnemonicText.h"
#include "shell/dialogs/TrimSystemMenu.h"
#include "shell/lang/QtTextTranslator.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

Qt::Alignment alignmentOf(std::uint32_t style) {
    Qt::Alignment a;
    if (style & CS_RIGHT) a |= Qt::AlignRight;
    else if (style & CS_CENTER) a |= Qt::AlignHCenter;
    else a |= Qt::AlignLeft;
    if (style & CS_VCENTER) a |= Qt::AlignVCenter;
    else a |= Qt::AlignTop;
    return a;
}

}  // namespace

TemplateDialog::TemplateDialog(QWidget* owner, const DialogTemplate& dialogTemplate, Procedure procedure)
    : QDialog(owner), procedure_(std::move(procedure)), units_(DialogUnits::of(fontMetrics())) {
    setProperty("windowId", dialogTemplate.id);
    setWindowTitle(shownText("DialogTemplate", dialogTemplate.title));
    setFixedSize(units_.dialogSize(dialogTemplate.cx, dialogTemplate.cy));
    // Modal to the owner's window only: the help window, which nobody owns, stays usable.
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    for (const ControlTemplate& c : dialogTemplate.controls) createControl(c, dialogTemplate.cy);
    // A group box is a frame around other controls; beneath them it takes none of their clicks.
    for (const ControlTemplate& c : dialogTemplate.controls) {
        if (c.kind == ControlKind::groupBox) controls_.at(c.id)->lower();
    }
    nameForAssistiveTechnology(dialogTemplate);
}

void TemplateDialog::nameForAssistiveTechnology(const DialogTemplate& dialogTemplate) {
    for (const ControlTemplate& c : dialogTemplate.controls) {
        if (c.kind != ControlKind::slider && c.kind != ControlKind::listBox && c.kind != ControlKind::multiLineEdit &&
            c.kind != ControlKind::valueSet)
            continue;
        QString name = windowTitle();
        for (const ControlTemplate& label : dialogTemplate.controls) {
            if (c.labelId == 0 || label.id != c.labelId) continue;
            name = shownText("ControlTemplate", label.text).remove(u'~');
            if (name.endsWith(u':')) name.chop(1);
            if (auto* buddy = qobject_cast<QLabel*>(control(label.id))) buddy->setBuddy(control(c.id));
        }
        control(c.id)->setAccessibleName(name);
    }
}

void TemplateDialog::createControl(const ControlTemplate& c, int dialogCy) {
    QWidget* widget = nullptr;
    const QString text = shownText("ControlTemplate", c.text);
    switch (c.kind) {
    case ControlKind::staticText: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignmentOf(c.style));
        if (c.style & CS_RED) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, QColor(255, 0, 0));
            label->setPalette(p);
        }
        widget = label;
        break;
    }
    case ControlKind::staticBitmap: {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        widget = label;
        break;
    }
    case ControlKind::pushButton: {
        auto* button = new QPushButton(mnemonicText(text), this);
        // Enter presses the template's default button only, wherever the focus is; Space presses
        // the button that has the focus.
        button->setAutoDefault(false);
        button->setDefault((c.style & CS_DEFAULT) != 0);
        connect(button, &QPushButton::clicked, this, [this, id = c.id] { send({DialogMessage::command, id, 0}); });
        widget = button;
        break;
    }
    case ControlKind::slider: {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, c.increments - 1);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        connect(slider, &QSlider::valueChanged, this,
                [this, id = c.id] { send({DialogMessage::control, id, SLN_CHANGE}); });
        widget = slider;
        break;
    }
    case ControlKind::listBox: {
        auto* list = new QListWidget(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        widget = list;
        break;
    }
    case ControlKind::multiLineEdit: {
        auto* edit = new QPlainTextEdit(this);
        edit->setReadOnly((c.style & CS_READONLY) != 0);
        edit->setLineWrapMode((c.style & CS_WORDWRAP) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        if (c.style & CS_VSCROLL) edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        if (!(c.style & CS_BORDER)) edit->setFrameShape(QFrame::NoFrame);
        // Read-only text still takes the keyboard focus, so it can be scrolled with the keys.
        edit->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        widget = edit;
        break;
    }
    case ControlKind::groupBox:
        widget = new QGroupBox(text, this);
        break;
    case ControlKind::valueSet:
        widget = new ColorValueSet(c.rows, c.increments, this);
        break;
    }
    if (c.kind != ControlKind::staticText && c.kind != ControlKind::staticBitmap && c.kind != ControlKind::groupBox) {
        widget->setFocusPolicy((c.style & CS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    widget->setProperty("controlId", c.id);
    widget->setObjectName(QStringLiteral("control%1").arg(c.id));
    QRect place = units_.controlRect(dialogCy, c.x, c.y, c.cx, c.cy);
    // A translated button text longer than its English one widens the button about its centre
    // rather than being cut; the dialog keeps its size.
    if (const auto* button = qobject_cast<QPushButton*>(widget)) {
        const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + 12;
        if (needed > place.width()) place.adjust(-(needed - place.width()) / 2, 0, (needed - place.width() + 1) / 2, 0);
    }
    widget->setGeometry(place);
    controls_.emplace(c.id, widget);
}

QWidget* TemplateDialog::control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void TemplateDialog::setControlText(int id, const QString& text) {
    auto* label = controlAs<QLabel>(id);
    if (label == nullptr) return;
    label->setText(text);
    if (!(label->alignment() & Qt::AlignLeft)) return;
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->margin();
    if (needed > label->width()) label->resize(std::min(needed, width() - label->x()), label->height());
}

int TemplateDialog::run() {
    trimSystemMenu(this);
    send({DialogMessage::initDialog, 0, 0});
    return exec();
}

void TemplateDialog::reject() { send({DialogMessage::command, DID_CANCEL, 0}); }

void TemplateDialog::send(const DialogEvent& event) {
    const bool handled = procedure_ && procedure_(*this, event);
    if (!handled && event.message == DialogMessage::command && event.id == DID_CANCEL) done(1);
}

bool okOrCancel(TemplateDialog& dialog, const DialogEvent& event, const std::function<void()>& accept) {
    if (event.message != DialogMessage::command) return false;
    if (event.id == DID_OK) {
        accept();
        dialog.dismiss(0);
        return true;
    }
    if (event.id == DID_CANCEL) {
        dialog.dismiss(1);
        return true;
    }
    return false;
}
