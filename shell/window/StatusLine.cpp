#include "shell/window/StatusLine.h"

#include <QLabel>

StatusLine::StatusLine(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
    label_->setObjectName("statusText");
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy = label_->sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StatusLine::setText(const QString& text) {
    if (text == label_->text()) return;
    label_->setText(text);
}

QString StatusLine::text() const { return label_->text(); }

void StatusLine::remeasure() { updateGeometry(); }

QSize StatusLine::sizeHint() const { return label_->sizeHint(); }

QSize StatusLine::minimumSizeHint() const { return label_->minimumSizeHint(); }

int StatusLine::heightForWidth(int width) const { return label_->heightForWidth(width); }

void StatusLine::resizeEvent(QResizeEvent*) { label_->setGeometry(rect()); }
