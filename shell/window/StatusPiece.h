#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QRect>
#include <QTextLayout>

#include <array>
#include <memory>
#include <string>
#include <string_view>

class QPainter;

// The digits and the minus sign of a font as glyphs with their advances: a count drawn from them
// needs no shaping.
struct DigitGlyphs {
    static constexpr int kMinus = 10;  // after '0' to '9'
    bool usable = false;  // false where the font does not draw each of them as one glyph
    QRawFont font;
    std::array<quint32, 11> glyphs{};
    std::array<qreal, 11> advances{};
    qreal ascent = 0;  // of the line they were shaped on: where their positions put the baseline

    static DigitGlyphs of(const QFont& font);
    // The slot of `c` in the tables, or -1.
    static int slotOf(char c) { return c == '-' ? kMinus : (c >= '0' && c <= '9' ? c - '0' : -1); }
};

// One text of the status bar, drawn on one line: the words before its last number and after it
// shaped once, the number drawn from the font's digit glyphs. A new count thus shapes nothing,
// and where its digits keep their width only the digits that changed need painting. A text wider
// than its line is shaped whole and wrapped instead.
class StatusPiece {
public:
    enum class Change { none, number, words };

    // Takes `text`; the change says whether only the number differs from the text before.
    Change set(std::string_view text, const QFont& font, const DigitGlyphs& digits);
    // Shapes the present text again (another font).
    void reshape(const QFont& font, const DigitGlyphs& digits);

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    qreal width() const { return prefixWidth_ + numberWidth_ + suffixWidth_; }
    // The width with the number as wide as `digits` eights, where it has fewer digits.
    qreal roomyWidth(int digits, const DigitGlyphs& glyphs) const;
    // Where the digits the last number-only change touched stand, from the piece's left edge, a
    // pixel to spare each side; empty when the number's width changed or there was no such change.
    QRectF changedDigits(qreal lineHeight) const;

    // Lines the text takes at `width`: 1 where it fits, else wrapped (and a note's own lines).
    int linesAt(qreal width) const;
    // The same, and the piece is drawn so from now on: wrapped, or on one line where it fits.
    int wrapTo(qreal width, qreal lineHeight);
    bool wrapped() const { return wrappedWidth_ >= 0; }
    // Draws what of the piece meets `area`, its top left corner at `at`.
    void draw(QPainter& painter, QPointF at, const QRect& area, qreal ascent) const;

private:
    void shapeWords(const QFont& font);
    void setNumber(std::string_view number, const DigitGlyphs& digits);
    static qreal shape(const QString& text, const QFont& font, QList<QGlyphRun>& runs, qreal& ascent);
    bool fits(qreal width) const;
    // The whole text laid out in lines of `width`, `lineHeight` apart.
    void wrapInto(QTextLayout& layout, qreal width, qreal lineHeight) const;

    std::string text_;
    // The text split: the number is the last run of ASCII digits (with a minus before it), where
    // the font has their glyphs and the text reads left to right; else all is words.
    std::string prefix_, number_, suffix_;
    QString shownText_;  // the whole text, for wrapping
    QFont font_;
    QList<QGlyphRun> prefixRuns_, suffixRuns_;
    qreal prefixAscent_ = 0, suffixAscent_ = 0, numberAscent_ = 0;
    qreal prefixWidth_ = 0, numberWidth_ = 0, suffixWidth_ = 0;
    std::array<quint32, 24> numberGlyphs_{};
    std::array<QPointF, 24> numberPositions_{};  // from the number's start, on the digits' baseline
    int numberLength_ = 0;
    mutable QGlyphRun numberRun_;  // points into the two arrays while drawn
    // The digits the last number-only change touched, as glyph indexes [first, last]; -1: none.
    int changedFirst_ = -1, changedLast_ = -1;
    // Wrapped where the text is wider than its line.
    std::unique_ptr<QTextLayout> wrapped_;
    qreal wrappedWidth_ = -1;
};
