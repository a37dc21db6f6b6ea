#include "shell/window/StatusLine.h"

#include "game/StatusBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The counts that change with every move, measured as wide as this many digits.
constexpr int kRoomyDigits = 5;
constexpr std::size_t kMoves = 1;
constexpr std::size_t kPushes = 2;

// A note has no count of its own to draw from digits.
const DigitGlyphs kNoDigits{};

// For assistive technology the line is one text, as a label's.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const StatusLine*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* statusLineFactory(const QString&, QObject* object) {
    if (auto* line = dynamic_cast<StatusLine*>(object)) return new StatusLineAccessible(line);
    return nullptr;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    static const bool accessible = (QAccessible::installFactory(statusLineFactory), true);
    (void)accessible;
    setObjectName("statusText");
    setFocusPolicy(Qt::NoFocus);
    // Every pixel of an update is painted here: nothing behind the line is painted for a count.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    reshape();
}

bool StatusLine::setTexts(const StatusBarTexts& texts) {
    const std::string* given[kParts] = {&texts.level, &texts.moves, &texts.pushes, &texts.best, &texts.progress};
    bool changed = false, replace = false, measure = false;
    for (std::size_t i = 0; i < kParts; ++i) {
        StatusPiece& part = parts_[i];
        const bool roomy = i == kMoves || i == kPushes;
        const qreal measuredBefore = roomy ? part.roomyWidth(kRoomyDigits, digits_) : part.width();
        const StatusPiece::Change change = part.set(*given[i], font(), digits_);
        if (change == StatusPiece::Change::none) continue;
        changed = true;
        if (change == StatusPiece::Change::words) {
            replace = measure = true;
            continue;
        }
        if ((roomy ? part.roomyWidth(kRoomyDigits, digits_) : part.width()) != measuredBefore) measure = true;
        const QRectF digits = part.changedDigits(lineHeight_);
        if (digits.isEmpty() || !placed_) {
            // The number's width changed, and what follows it moves.
            replace = true;
            continue;
        }
        const Place& at = places_[i];
        update(digits.translated(at.x, top() + at.line * lineHeight_).toAlignedRect());
    }
    if (note_.set(texts.note, font(), kNoDigits) != StatusPiece::Change::none) changed = replace = measure = true;
    if (replace) {
        place();
        update();
    }
    if (changed) minimumHint_ = QSize();
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    return measure;
}

QString StatusLine::text() const {
    QString text;
    for (const StatusPiece& part : parts_) {
        if (part.empty()) continue;
        if (!text.isEmpty()) text += QLatin1String("   ");
        text += QString::fromStdString(part.text());
    }
    if (!note_.empty()) text += QLatin1Char('\n') + QString::fromStdString(note_.text());
    return text;
}

int StatusLine::lines(qreal width, bool roomy) const {
    int line = 0;
    bool lineUsed = false;
    qreal x = 0;
    for (std::size_t i = 0; i < kParts; ++i) {
        const StatusPiece& part = parts_[i];
        if (part.empty()) continue;
        const qreal w = roomy && (i == kMoves || i == kPushes) ? part.roomyWidth(kRoomyDigits, digits_) : part.width();
        if (lineUsed && x + gap_ + w > width) {
            ++line;
            lineUsed = false;
        }
        if (!lineUsed && w > width) {
            line += part.linesAt(width);
            continue;
        }
        x = lineUsed ? x + gap_ + w : w;
        lineUsed = true;
    }
    if (lineUsed) ++line;
    if (!note_.empty()) line += note_.linesAt(width);
    return std::max(line, 1);
}

void StatusLine::place() {
    const qreal width = this->width();
    placed_ = width > 0;
    if (!placed_) return;  // not yet laid out: placed at the first size
    int line = 0;
    bool lineUsed = false;
    qreal x = 0;
    for (std::size_t i = 0; i < kParts; ++i) {
        StatusPiece& part = parts_[i];
        if (part.empty()) continue;
        if (lineUsed && x + gap_ + part.width() > width) {
            ++line;
            lineUsed = false;
        }
        if (!lineUsed && part.width() > width) {
            places_[i] = {0, line};
            line += part.wrapTo(width, lineHeight_);
            continue;
        }
        part.wrapTo(width, lineHeight_);
        places_[i] = {lineUsed ? x + gap_ : 0, line};
        x = places_[i].x + part.width();
        lineUsed = true;
    }
    if (lineUsed) ++line;
    noteLine_ = line;
    if (!note_.empty()) note_.wrapTo(width, lineHeight_);
    measuredLines_ = lines(width, true);
}

namespace {

// A layout and the layouts inside it: each keeps the height it found for a width until told.
void invalidateAll(QLayout* layout) {
    layout->invalidate();
    for (int i = 0; QLayoutItem* item = layout->itemAt(i); ++i) {
        if (QLayout* inner = item->layout()) invalidateAll(inner);
    }
}

}  // namespace

void StatusLine::remeasure() {
    updateGeometry();
    // The bar holds the line in a layout inside its own, which the geometry's update leaves as it
    // was until the next layout pass: a height asked for now would be the old one.
    if (QWidget* bar = parentWidget(); bar && bar->layout()) invalidateAll(bar->layout());
}

int StatusLine::top() const { return std::max((height() - measuredLines_ * lineHeight_) / 2, 0); }

int StatusLine::heightForWidth(int width) const { return lines(width, true) * lineHeight_; }

QSize StatusLine::sizeHint() const {
    // As a wrapping label: no wider than some eighty characters.
    qreal natural = 0;
    for (std::size_t i = 0; i < kParts; ++i) {
        if (parts_[i].empty()) continue;
        if (natural > 0) natural += gap_;
        natural += (i == kMoves || i == kPushes) ? parts_[i].roomyWidth(kRoomyDigits, digits_) : parts_[i].width();
    }
    for (const QString& line : QString::fromStdString(note_.text()).split(QLatin1Char('\n')))
        natural = std::max(natural, fontMetrics().horizontalAdvance(line) * 1.0);
    const int width = std::min(static_cast<int>(std::ceil(natural)), fontMetrics().averageCharWidth() * 80);
    return QSize(width, heightForWidth(width));
}

QSize StatusLine::minimumSizeHint() const {
    // Wrapped at every space: as wide as the widest word, one line high. The layouts ask for it
    // again and again while the window is laid out; it is measured once for each text.
    if (minimumHint_.isValid()) return minimumHint_;
    const QString all = text();
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (qsizetype from = 0, at = 0; at <= all.size(); ++at) {
        if (at < all.size() && !all.at(at).isSpace()) continue;
        if (at > from) widest = std::max(widest, metrics.horizontalAdvance(QStringView(all).sliced(from, at - from).toString()));
        from = at + 1;
    }
    minimumHint_ = QSize(widest, lineHeight_);
    return minimumHint_;
}

bool StatusLine::event(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ScreenChangeInternal) reshape();
    return QWidget::event(event);
}

void StatusLine::reshape() {
    const QFontMetricsF metrics(font());
    digits_ = DigitGlyphs::of(font());
    gap_ = metrics.horizontalAdvance(QStringLiteral("   "));
    ascent_ = metrics.ascent();
    lineHeight_ = QFontMetrics(font()).lineSpacing();
    minimumHint_ = QSize();
    for (StatusPiece& part : parts_) part.reshape(font(), digits_);
    note_.reshape(font(), kNoDigits);
    place();
    update();
}

void StatusLine::resizeEvent(QResizeEvent*) { place(); }

void StatusLine::paintEvent(QPaintEvent* event) {
    if (!placed_) place();
    const QRect area = event->rect();
    QPainter painter(this);
    painter.fillRect(area, palette().brush(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const int y = top();
    auto meets = [&](int line, int count) {
        const int from = y + line * lineHeight_;
        return from <= area.bottom() && from + count * lineHeight_ > area.top();
    };
    for (std::size_t i = 0; i < kParts; ++i) {
        const StatusPiece& part = parts_[i];
        if (part.empty()) continue;
        const int count = part.wrapped() ? part.linesAt(width()) : 1;
        if (meets(places_[i].line, count)) part.draw(painter, QPointF(places_[i].x, y + places_[i].line * lineHeight_), area, ascent_);
    }
    if (!note_.empty() && meets(noteLine_, note_.linesAt(width())))
        note_.draw(painter, QPointF(0, y + noteLine_ * lineHeight_), area, ascent_);
}
