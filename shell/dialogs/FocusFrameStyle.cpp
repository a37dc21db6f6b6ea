/*
 * Draws a frame of its own round the focused control on top of what the desktop's style paints.
 * Focus rectangles are replaced by the frame, while push buttons and sliders are first painted by
 * the base style and then framed. All of them share drawFrame, which takes its colour from the
 * palette in the style option.
 */
#include "shell/dialogs/FocusFrameStyle.h"

#include "shell/view/ContrastRatio.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The inset of 1 in drawFrame is half this width; the two change together.
constexpr int kFrameWidth = 2;

Rgb rgbOf(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

void drawFrame(const QStyleOption& option, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(focusFrameColour(option.palette), kFrameWidth);
    // Mitred joins keep the corners square.
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen straddles the line: one pixel in from the edge keeps both pixels inside.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

bool focused(const QStyleOption* option) { return option && (option->state & QStyle::State_HasFocus); }

}  // namespace

QColor focusFrameColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    // A ratio exactly at the limit still keeps the highlight.
    return contrastRatio(rgbOf(highlight), rgbOf(window)) >= kShapeContrast ? highlight : palette.color(QPalette::WindowText);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    // The base style is not called here, so its own focus rectangle does not appear beside the
    // frame.
    if (element == PE_FrameFocusRect && option) {
        drawFrame(*option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    // The base style paints first; otherwise the button would cover the frame.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && focused(option)) drawFrame(*option, painter);
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_Slider && focused(option)) drawFrame(*option, painter);
}

void frameTheFocus() {
    // A fresh instance of the current style, made by name. The proxy takes ownership of it, and
    // the application takes ownership of the proxy.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new FocusFrameStyle(base));
}
