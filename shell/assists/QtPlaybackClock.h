#pragma once

#include "game/PlaybackClock.h"

#include <QObject>
#include <QTimer>

#include <functional>

// The playback clock on the Qt event loop: one single-shot timer, so a call that opens a modal
// dialog is never followed by another while the dialog runs.
class QtPlaybackClock : public QObject, public PlaybackClock {
    Q_OBJECT
public:
    explicit QtPlaybackClock(QObject* parent = nullptr);

    void callAfter(std::uint32_t delayMs, std::function<void()> due) override;
    void cancel() override;

private:
    QTimer timer_;
    std::function<void()> due_;
};
