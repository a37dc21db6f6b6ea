#pragma once

#include <QWidget>

class QLabel;

// The status bar's text: a wrapping label whose new text repaints the label alone. The label sits
// in a holder without a layout, so a count that changes with every move lays out no window; the
// holder tells the bar the label's size, measured again only when asked (remeasure()).
class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }
    void setText(const QString& text);
    QString text() const;
    // The bar's layout reads the label's size afresh, as the label's present text asks.
    void remeasure();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
};
