#pragma once

#include <QProxyStyle>

// The desktop's style, with a frame around the control that has the keyboard focus where the
// style itself shows little or none (sliders, push buttons, the default one included, and what
// it marks with a focus rectangle): 2 pixels wide, at a shape contrast to the window.
class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The colour of the frame in `palette`: its highlight where that stands out from the window
// enough, else the window's text colour.
QColor focusFrameColour(const QPalette& palette);

// Puts the application's style, as the desktop or the command line chose it, into a focus frame.
void frameTheFocus();
