#pragma once

#include "game/WorkAside.h"

#include <QPointer>
#include <QWidget>

// The game's work aside on a thread of its own, while the UI thread runs its event loop: the
// window repaints and the searches' answers come in. Input waits, except in the box of a read,
// which shows after kBoxAfterMs with the progress and a Cancel, modal to the window.
class ThreadWorkAside : public WorkAside {
public:
    // Work done within this is waited for as before: nothing of the window runs meanwhile.
    static constexpr int kQuietMs = 15;
    static constexpr int kBoxAfterMs = 300;

    explicit ThreadWorkAside(QWidget* window) : window_(window) {}

    void wait(const std::function<void()>& work) override;
    void waitWithProgress(const std::string& label, ReadProgress& progress, const std::function<void()>& work) override;

private:
    void run(const std::function<void()>& work, const std::string* label, ReadProgress* progress);

    QPointer<QWidget> window_;
};
