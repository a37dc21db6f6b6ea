#pragma once

#include <QObject>

class MovePlayback;

// Stops a playback at any key or mouse button anywhere in the program, and lets the event go on
// to do what it would have done. Installed on the application.
class PlaybackStopper : public QObject {
public:
    explicit PlaybackStopper(MovePlayback& playback, QObject* parent = nullptr)
        : QObject(parent), playback_(playback) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MovePlayback& playback_;
};
