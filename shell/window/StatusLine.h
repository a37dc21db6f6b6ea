#pragma once

#include "shell/window/StatusPiece.h"

#include <QWidget>

#include <array>

struct StatusBarTexts;

// The status bar's text, painted by itself: the parts of the counts line side by side, three
// spaces apart and on the next line where the width runs out, the note on the lines below. A
// move changes a count, and then only the digits that changed are painted again; nothing is
// shaped and no layout runs. Its height for a width is measured with the moves and pushes as wide
// as five digits, so it keeps from move to move and the board never shifts under the player.
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows `texts`. True when what the height is measured on changed: the bar is then measured
    // again (remeasure()).
    bool setTexts(const StatusBarTexts& texts);
    // All of it as one text: the parts three spaces apart, the note on the lines below.
    QString text() const;
    // The bar's layout reads the line's size afresh, at once.
    void remeasure();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr std::size_t kParts = 5;  // level, moves, pushes, best, progress
    struct Place {
        qreal x = 0;
        int line = 0;
    };

    // Lines the texts take at `width`, the moves and pushes as wide as five digits where `roomy`.
    int lines(qreal width, bool roomy) const;
    // Where each part and the note go at the present width.
    void place();
    // The fonts' glyphs again, for another font or screen.
    void reshape();
    // Where the first line starts: the lines the height was measured on are centred.
    int top() const;

    std::array<StatusPiece, kParts> parts_;
    StatusPiece note_;
    std::array<Place, kParts> places_{};
    int noteLine_ = 0;
    int measuredLines_ = 1;  // at the present width, as the height was measured
    bool placed_ = false;
    DigitGlyphs digits_;
    qreal gap_ = 0;  // the three spaces between the parts
    qreal ascent_ = 0;
    int lineHeight_ = 0;
    mutable QSize minimumHint_;  // invalid until asked for the present texts and font
};
