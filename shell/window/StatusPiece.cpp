#include "shell/window/StatusPiece.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <utility>

namespace {

constexpr qreal kUnbounded = 1e6;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The last run of ASCII digits in `text`, with a minus sign just before it; false without one.
bool findNumber(std::string_view text, std::size_t& begin, std::size_t& end) {
    const std::size_t last = text.find_last_of("0123456789");
    if (last == std::string_view::npos) return false;
    end = last + 1;
    begin = last;
    while (begin > 0 && isDigit(text[begin - 1])) --begin;
    if (begin > 0 && text[begin - 1] == '-') --begin;
    return true;
}

// Whether the text would be laid out the same when shaped in three parts: plain ASCII at both
// seams, and nothing read right to left whose order the number would take part in.
bool splits(std::string_view text, std::size_t begin, std::size_t end, std::size_t longest) {
    if (end - begin > longest) return false;
    if (begin > 0 && static_cast<unsigned char>(text[begin - 1]) >= 0x80) return false;
    if (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) return false;
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return true;
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return std::none_of(shown.begin(), shown.end(), [](QChar c) {
        const QChar::Direction d = c.direction();
        return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO || d == QChar::DirRLI;
    });
}

}  // namespace

DigitGlyphs DigitGlyphs::of(const QFont& font) {
    DigitGlyphs d;
    QTextLayout layout(QStringLiteral("0123456789-"), font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return d;
    line.setLineWidth(kUnbounded);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != 11) return d;
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    for (int i = 0; i < 11; ++i) {
        d.glyphs[static_cast<std::size_t>(i)] = indexes[i];
        const qreal next = i + 1 < 11 ? positions[i + 1].x() : line.horizontalAdvance();
        d.advances[static_cast<std::size_t>(i)] = next - positions[i].x();
    }
    d.font = runs.front().rawFont();
    d.ascent = positions.front().y();
    d.usable = true;
    return d;
}

qreal StatusPiece::shape(const QString& text, const QFont& font, QList<QGlyphRun>& runs, qreal& ascent) {
    runs.clear();
    ascent = 0;
    if (text.isEmpty()) return 0;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return 0;
    line.setLineWidth(kUnbounded);
    layout.endLayout();
    runs = layout.glyphRuns();
    ascent = line.ascent();
    return line.horizontalAdvance();
}

StatusPiece::Change StatusPiece::set(std::string_view text, const QFont& font, const DigitGlyphs& digits) {
    if (text == text_) {
        changedFirst_ = changedLast_ = -1;
        return Change::none;
    }
    std::size_t begin = 0, end = 0;
    const bool hasNumber = findNumber(text, begin, end);
    const bool wasWrapped = wrappedWidth_ >= 0;
    wrappedWidth_ = -1;  // wrapped again, where it has to be, at the next wrapTo()
    if (numberLength_ > 0 && hasNumber && end - begin <= numberGlyphs_.size() && text.substr(0, begin) == prefix_ &&
        text.substr(end) == suffix_) {
        // The words stay: the number's glyphs change, and only those that differ are painted.
        const std::string_view number = text.substr(begin, end - begin);
        int first = -1, last = -1;
        if (number.size() == number_.size()) {
            for (std::size_t i = 0; i < number.size(); ++i) {
                if (number[i] == number_[i]) continue;
                if (first < 0) first = static_cast<int>(i);
                last = static_cast<int>(i);
            }
        }
        const qreal before = numberWidth_;
        text_.assign(text);
        number_.assign(number);
        setNumber(number_, digits);
        const bool inPlace = numberWidth_ == before && !wasWrapped;
        changedFirst_ = inPlace ? first : -1;
        changedLast_ = inPlace ? last : -1;
        return Change::number;
    }
    text_.assign(text);
    font_ = font;
    const bool split = digits.usable && hasNumber && splits(text, begin, end, numberGlyphs_.size());
    prefix_.assign(split ? text.substr(0, begin) : text);
    number_.assign(split ? text.substr(begin, end - begin) : std::string_view());
    suffix_.assign(split ? text.substr(end) : std::string_view());
    shapeWords(font);
    setNumber(number_, digits);
    changedFirst_ = changedLast_ = -1;
    return Change::words;
}

void StatusPiece::reshape(const QFont& font, const DigitGlyphs& digits) {
    const std::string text = std::exchange(text_, std::string());
    prefix_.clear();
    number_.clear();
    suffix_.clear();
    numberLength_ = 0;
    set(text, font, digits);
}

void StatusPiece::shapeWords(const QFont& font) {
    prefixWidth_ = shape(QString::fromStdString(prefix_), font, prefixRuns_, prefixAscent_);
    suffixWidth_ = shape(QString::fromStdString(suffix_), font, suffixRuns_, suffixAscent_);
}

void StatusPiece::setNumber(std::string_view number, const DigitGlyphs& digits) {
    numberLength_ = 0;
    numberWidth_ = 0;
    if (number.empty() || !digits.usable) return;
    qreal x = 0;
    for (char c : number) {
        const auto slot = static_cast<std::size_t>(DigitGlyphs::slotOf(c));
        const auto i = static_cast<std::size_t>(numberLength_++);
        numberGlyphs_[i] = digits.glyphs[slot];
        numberPositions_[i] = QPointF(x, digits.ascent);
        x += digits.advances[slot];
    }
    numberWidth_ = x;
    numberAscent_ = digits.ascent;
    if (numberRun_.rawFont() != digits.font) numberRun_.setRawFont(digits.font);
}

qreal StatusPiece::roomyWidth(int digits, const DigitGlyphs& glyphs) const {
    if (numberLength_ == 0) return width();
    return prefixWidth_ + suffixWidth_ + std::max(numberWidth_, digits * glyphs.advances[8]);
}

QRectF StatusPiece::changedDigits(qreal lineHeight) const {
    if (changedFirst_ < 0 || wrappedWidth_ >= 0) return {};
    const auto first = static_cast<std::size_t>(changedFirst_);
    const auto last = static_cast<std::size_t>(changedLast_);
    const qreal end = last + 1 < static_cast<std::size_t>(numberLength_) ? numberPositions_[last + 1].x() : numberWidth_;
    const qreal left = prefixWidth_ + numberPositions_[first].x() - 1;
    return QRectF(left, 0, prefixWidth_ + end + 1 - left, lineHeight);
}

bool StatusPiece::fits(qreal width) const { return text_.find('\n') == std::string::npos && this->width() <= width + 0.01; }

void StatusPiece::wrapInto(QTextLayout& layout, qreal width, qreal lineHeight) const {
    QString shown = QString::fromStdString(text_);
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += lineHeight;
    }
    layout.endLayout();
}

int StatusPiece::linesAt(qreal width) const {
    if (fits(width)) return 1;
    if (wrapped_ && wrappedWidth_ == width) return std::max(wrapped_->lineCount(), 1);
    QTextLayout layout;
    wrapInto(layout, width, 1);
    return std::max(layout.lineCount(), 1);
}

int StatusPiece::wrapTo(qreal width, qreal lineHeight) {
    if (fits(width)) {
        wrappedWidth_ = -1;
        return 1;
    }
    if (wrappedWidth_ != width || !wrapped_) {
        if (!wrapped_) wrapped_ = std::make_unique<QTextLayout>();
        wrapInto(*wrapped_, width, lineHeight);
        wrappedWidth_ = width;
    }
    return std::max(wrapped_->lineCount(), 1);
}

void StatusPiece::draw(QPainter& painter, QPointF at, const QRect& area, qreal ascent) const {
    if (wrapped()) {
        wrapped_->draw(&painter, at);
        return;
    }
    // A pixel to spare: a glyph's edge may reach past its advance.
    const qreal left = area.left() - 1;
    const qreal right = area.right() + 2;
    qreal x = at.x();
    auto meets = [&](qreal from, qreal width) { return from < right && from + width > left; };
    if (meets(x, prefixWidth_)) {
        for (const QGlyphRun& run : prefixRuns_) painter.drawGlyphRun(QPointF(x, at.y() + ascent - prefixAscent_), run);
    }
    x += prefixWidth_;
    if (numberLength_ > 0 && meets(x, numberWidth_)) {
        // Only the digits in the area: a new count usually repaints one or two of them.
        int first = 0;
        int last = numberLength_ - 1;
        auto endOf = [&](int i) {
            return i + 1 < numberLength_ ? numberPositions_[static_cast<std::size_t>(i + 1)].x() : numberWidth_;
        };
        while (first < last && x + endOf(first) <= left) ++first;
        while (last > first && x + numberPositions_[static_cast<std::size_t>(last)].x() >= right) --last;
        numberRun_.setRawData(&numberGlyphs_[static_cast<std::size_t>(first)], &numberPositions_[static_cast<std::size_t>(first)],
                              last - first + 1);
        painter.drawGlyphRun(QPointF(x, at.y() + ascent - numberAscent_), numberRun_);
    }
    x += numberWidth_;
    if (meets(x, suffixWidth_)) {
        for (const QGlyphRun& run : suffixRuns_) painter.drawGlyphRun(QPointF(x, at.y() + ascent - suffixAscent_), run);
    }
}
