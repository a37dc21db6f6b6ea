#include "shell/view/BoardColours.h"

#include "shell/view/ContrastRatio.h"

#include <QByteArray>
#include <QPalette>

#include <array>
#include <optional>

namespace {

// One colour of the pictures and what it becomes; `only` limits it to one tile's picture.
struct Recolour {
    std::optional<Tile> only;
    QRgb from, to;
};

struct ColourSet {
    QRgb floor, hint, lost;
    std::array<Recolour, 12> recolours;
};

constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kDarkGrey = 0x808080, kPaleGrey = 0xCCCCCC;
constexpr QRgb kDarkRed = 0x800000, kBlue = 0x0000FF, kNavy = 0x000080, kOlive = 0x808000;
constexpr QRgb kGreen = 0x00FF00, kRed = 0xFF0000, kPink = 0xFF00FF, kYellow = 0xFFFF00;

// The standard set is the pictures' own; only its floor and marks are read from it. The two
// others turn the light floor dark and the dark outlines light; the full can's check mark comes
// first, as it shares the walls' dark red.
constexpr ColourSet kStandard{.floor = kWhite, .hint = 0x00A0FF, .lost = kRed, .recolours = {}};
constexpr ColourSet kDark{
    .floor = 0x1E1E1E, .hint = 0x00A0FF, .lost = 0xFF4040,
    .recolours = {{
        {.only = Tile::fullCan, .from = kDarkRed, .to = 0x400000},
        {.only = std::nullopt, .from = kWhite, .to = 0x1E1E1E},
        {.only = std::nullopt, .from = kBlack, .to = 0xE6E6E6},
        {.only = std::nullopt, .from = kDarkGrey, .to = 0xA0A0A0},
        {.only = std::nullopt, .from = kPaleGrey, .to = 0x767676},
        {.only = std::nullopt, .from = kDarkRed, .to = 0xE06060},
        {.only = std::nullopt, .from = kBlue, .to = 0x40A0FF},
        {.only = std::nullopt, .from = kNavy, .to = 0x1050C0},
        {.only = std::nullopt, .from = kOlive, .to = 0xA0A000},
        {.only = std::nullopt, .from = kGreen, .to = kGreen},
        {.only = std::nullopt, .from = kRed, .to = 0xFF4040},
        {.only = std::nullopt, .from = kPink, .to = kPink},
    }}};
constexpr ColourSet kHighContrast{
    .floor = kBlack, .hint = 0x00C0FF, .lost = kRed,
    .recolours = {{
        {.only = Tile::fullCan, .from = kDarkRed, .to = kRed},
        {.only = std::nullopt, .from = kWhite, .to = kBlack},
        {.only = std::nullopt, .from = kBlack, .to = kWhite},
        {.only = std::nullopt, .from = kDarkGrey, .to = kDarkGrey},
        {.only = std::nullopt, .from = kPaleGrey, .to = kBlack},
        {.only = std::nullopt, .from = kDarkRed, .to = 0x00FFFF},
        {.only = std::nullopt, .from = kBlue, .to = 0x40A0FF},
        {.only = std::nullopt, .from = kNavy, .to = 0x1050C0},
        {.only = std::nullopt, .from = kOlive, .to = 0xC0C000},
        {.only = std::nullopt, .from = kGreen, .to = kYellow},
        {.only = std::nullopt, .from = kRed, .to = kRed},
        {.only = std::nullopt, .from = kYellow, .to = kYellow},
    }}};

const ColourSet& setOf(BoardColours colours) {
    switch (colours) {
        case BoardColours::dark: return kDark;
        case BoardColours::highContrast: return kHighContrast;
        case BoardColours::standard: break;
    }
    return kStandard;
}

QColor opaque(QRgb rgb) { return QColor::fromRgb(rgb | 0xFF000000u); }

Rgb rgbOf(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

QColor floorColour(BoardColours colours) { return opaque(setOf(colours).floor); }
QColor hintColour(BoardColours colours) { return opaque(setOf(colours).hint); }
QColor lostColour(BoardColours colours) { return opaque(setOf(colours).lost); }

QImage recoloured(const QImage& picture, Tile tile, BoardColours colours) {
    if (colours == BoardColours::standard || picture.isNull()) return picture;
    const ColourSet& set = setOf(colours);
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb from = line[x] & 0xFFFFFFu;
            for (const Recolour& r : set.recolours) {
                if (r.from == from && (!r.only || *r.only == tile)) {
                    line[x] = r.to | 0xFF000000u;
                    break;
                }
            }
        }
    }
    return out;
}

BoardColours desktopColours(double windowLuminance, double textContrast, bool highContrastTheme) {
    // Light text on a window near black, as high-contrast themes give it, and the themes
    // named so whatever their lightness.
    constexpr double kDarkWindow = 0.18;   // about the luminance of mid grey
    constexpr double kStarkText = 15.0;    // ordinary dark themes give 10 to 13
    if (highContrastTheme) return BoardColours::highContrast;
    if (windowLuminance >= kDarkWindow) return BoardColours::standard;
    return textContrast >= kStarkText ? BoardColours::highContrast : BoardColours::dark;
}

BoardColours chosenColours(std::uint8_t choice, const QPalette& palette) {
    switch (static_cast<ColoursChoice>(choice)) {
        case ColoursChoice::standard: return BoardColours::standard;
        case ColoursChoice::dark: return BoardColours::dark;
        case ColoursChoice::highContrast: return BoardColours::highContrast;
        case ColoursChoice::desktop: break;
    }
    // Qt 6.4 names no colour scheme: the window's lightness and the theme's name tell it.
    const QByteArray theme = qgetenv("GTK_THEME").toLower();
    const Rgb window = rgbOf(palette.color(QPalette::Window));
    const Rgb text = rgbOf(palette.color(QPalette::WindowText));
    return desktopColours(relativeLuminance(window), contrastRatio(window, text), theme.contains("highcontrast"));
}
