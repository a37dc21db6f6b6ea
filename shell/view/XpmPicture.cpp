/*
 * Decodes XPM text with a strict parser and hands whatever that refuses to Qt. The parser reads
 * the header, fills a table indexed by character code, then looks up each pixel there; a null
 * image from any step means refusal, and xpmPicture then starts over with Qt's reader.
 */
#include "shell/view/XpmPicture.h"

#include <array>
#include <cstdio>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

std::optional<QRgb> colourOf(std::string_view value) {
    if (value == "None" || value == "none") return qRgba(0, 0, 0, 0);
    if (value.size() != 7 || value.front() != '#') return std::nullopt;
    unsigned rgb = 0;
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), rgb, 16);
    // from_chars stops at the first character that is not a hex digit, so the end check refuses
    // #12G456, where only 12 was read.
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    return 0xff000000u | rgb;
}

// Null when the drawing is not in the simple form.
QImage simplePicture(const char* const* xpm) {
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 || perPixel != 1 ||
        width <= 0 || height <= 0 || colours <= 0 || colours > 256)
        return {};
    // Entries left empty mark undefined characters, so a pixel using one is refused.
    std::array<std::optional<QRgb>, 256> table{};
    for (int i = 1; i <= colours; ++i) {
        // "<character> c <colour>"
        const std::string_view line(xpm[i]);
        if (line.size() < 4 || line.substr(1, 3) != " c ") return {};
        const auto colour = colourOf(line.substr(4));
        if (!colour) return {};
        table[static_cast<unsigned char>(line[0])] = colour;
    }
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows follow the header and colour lines: with 4 colours, the first row is string 5.
        const char* row = xpm[1 + colours + y];
        if (std::strlen(row) != static_cast<std::size_t>(width)) return {};
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto& colour = table[static_cast<unsigned char>(row[x])];
            if (!colour) return {};
            to[x] = *colour;
        }
    }
    return picture;
}

}  // namespace

QImage xpmPicture(const char* const* xpm) {
    QImage picture = simplePicture(xpm);
    if (picture.isNull()) picture = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    return picture;
}
