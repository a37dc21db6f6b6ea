/*
 * Holds one pending call and one timer: a new request replaces both, and the timeout empties the
 * slot before running the call.
 */
#include "shell/assists/QtPlaybackClock.h"

#include <utility>

QtPlaybackClock::QtPlaybackClock(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Taken first: the call may set the next one.
        if (auto due = std::exchange(due_, nullptr)) due();
    });
}

void QtPlaybackClock::callAfter(std::uint32_t delayMs, std::function<void()> due) {
    due_ = std::move(due);
    // Starting a running timer restarts it, so the earlier delay no longer counts.
    timer_.start(static_cast<int>(delayMs));
}

void QtPlaybackClock::cancel() {
    timer_.stop();
    due_ = nullptr;
}
