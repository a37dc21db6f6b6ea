/*
 * Paints push buttons, sliders and focus rectangles straight into off-screen images and measures
 * the colours along their edges, so no widget has to be shown. drawn() makes one image with focus
 * and one without, and frameContrast() turns the pair into a single ratio that must reach
 * kShapeContrast. This is repeated for every palette from palettes(). The last test asks the
 * reverse: without focus, the slider must come out pixel for pixel as plain Fusion paints it.
 */
#include "shell/dialogs/FocusFrameStyle.h"
#include "shell/view/ContrastRatio.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

Rgb rgbOf(QRgb p) {
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)), static_cast<std::uint8_t>(qBlue(p))};
}

// What `draw` paints on a window-coloured image of `size`.
QImage drawn(QSize size, const QPalette& palette, const std::function<void(QPainter&)>& draw) {
    // An RGB32 image reads back with an alpha of 255, as QColor::rgb() does, so frameContrast can
    // compare its pixels with the window colour by plain equality.
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    draw(painter);
    return image;
}

// The lowest contrast to the window along the frame's two outer pixel rings, where they differ
// from the unfocused control; 0 where no pixel differs at all.
double frameContrast(const QImage& focused, const QImage& plain, const QColor& window) {
    // Start value for std::min; the ratio of a ring pixel replaces it when it is lower.
    double lowest = 21;
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            // Two pixels deep on each side: in a 120 x 30 image that is x 0, 1, 118, 119 and y 0,
            // 1, 28, 29, or 584 pixels.
            const bool ring = x < 2 || y < 2 || x >= focused.width() - 2 || y >= focused.height() - 2;
            if (!ring) continue;
            // One ring pixel that stays window-coloured with focus is a gap in the frame and makes
            // the whole result 0. A pixel that is unchanged but has another colour goes on to be
            // measured like the rest.
            if (focused.pixel(x, y) == plain.pixel(x, y) && focused.pixel(x, y) == window.rgb()) return 0;
            ++changed;
            lowest = std::min(lowest, contrastRatio(rgbOf(focused.pixel(x, y)), rgbOf(window.rgb())));
        }
    return changed ? lowest : 0;
}

struct Palettes {
    const char* name;
    QPalette palette;
};

std::vector<Palettes> palettes() {
    // QPalette derives the other roles from this one button colour; the roles set below then
    // replace the derived ones.
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    // Only the highlight differs from the desktop palette, so a failure under this name alone
    // points at how the frame colour is chosen.
    QPalette paleHighlight = QApplication::palette();
    paleHighlight.setColor(QPalette::Highlight, QColor(0xCC, 0xE8, 0xFF));  // too pale to frame
    return {{"desktop", QApplication::palette()}, {"dark", dark}, {"pale highlight", paleHighlight}};
}

// The two controls the style leaves unmarked, and what else it frames, each with focus and
// without: the focused one is framed all round at the shape contrast to the window.
TEST(FocusFrameStyle, FramesTheFocusedSliderButtonAndFocusRectangleAtTheShapeContrast) {
    FocusFrameStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QSize size(120, 30);
    for (const Palettes& p : palettes()) {
        SCOPED_TRACE(p.name);
        const QColor window = p.palette.color(QPalette::Window);
        // Checks the chosen colour by itself before anything is painted, which tells a poor colour
        // from a frame painted with gaps.
        EXPECT_GE(contrastRatio(rgbOf(focusFrameColour(p.palette).rgb()), rgbOf(window.rgb())), kShapeContrast);
        for (bool isDefault : {false, true}) {
            // Both images use the same option but for State_HasFocus, so whatever differs between
            // them comes from the focus.
            auto button = [&](bool focus) {
                QStyleOptionButton o;
                o.rect = QRect(QPoint(0, 0), size);
                o.palette = p.palette;
                o.text = QStringLiteral("OK");
                o.state = QStyle::State_Enabled | (focus ? QStyle::State_HasFocus : QStyle::State_None);
                if (isDefault) o.features |= QStyleOptionButton::DefaultButton;
                return drawn(size, p.palette, [&](QPainter& painter) { style.drawControl(QStyle::CE_PushButton, &o, &painter); });
            };
            EXPECT_GE(frameContrast(button(true), button(false), window), kShapeContrast) << "button, default " << isDefault;
        }
        auto slider = [&](bool focus) {
            QStyleOptionSlider o;
            o.rect = QRect(QPoint(0, 0), size);
            o.palette = p.palette;
            o.orientation = Qt::Horizontal;
            o.minimum = 1;
            o.maximum = 50;
            o.sliderPosition = o.sliderValue = 10;
            o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
            o.state = QStyle::State_Enabled | QStyle::State_Horizontal | (focus ? QStyle::State_HasFocus : QStyle::State_None);
            return drawn(size, p.palette, [&](QPainter& painter) { style.drawComplexControl(QStyle::CC_Slider, &o, &painter); });
        };
        EXPECT_GE(frameContrast(slider(true), slider(false), window), kShapeContrast) << "slider";
        auto focusRect = [&](bool focus) {
            QStyleOptionFocusRect o;
            o.rect = QRect(QPoint(0, 0), size);
            o.palette = p.palette;
            return drawn(size, p.palette, [&](QPainter& painter) {
                // Without focus nothing is painted and the image stays window-coloured, so every
                // ring pixel the primitive leaves out counts as a gap.
                if (focus) style.drawPrimitive(QStyle::PE_FrameFocusRect, &o, &painter);
            });
        };
        EXPECT_GE(frameContrast(focusRect(true), focusRect(false), window), kShapeContrast) << "focus rectangle";
    }
}

TEST(FocusFrameStyle, ThePlainControlsLookAsTheStyleDrawsThem) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Gets a Fusion instance of its own, because the unique_ptr above deletes the one it holds.
    FocusFrameStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette palette = QApplication::palette();
    QStyleOptionSlider o;
    o.rect = QRect(0, 0, 120, 30);
    o.palette = palette;
    o.orientation = Qt::Horizontal;
    // The minimum, position and value keep their default of 0, so the handle stands at the left
    // end in both images.
    o.maximum = 50;
    o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    o.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    const QImage framed = drawn(o.rect.size(), palette, [&](QPainter& p) { style.drawComplexControl(QStyle::CC_Slider, &o, &p); });
    const QImage plain = drawn(o.rect.size(), palette, [&](QPainter& p) { fusion->drawComplexControl(QStyle::CC_Slider, &o, &p); });
    EXPECT_EQ(framed, plain);
}

}  // namespace
