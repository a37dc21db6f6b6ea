/*
 * Stops the playback from an event filter as soon as a key or mouse button goes down.
 */
#include "shell/assists/PlaybackStopper.h"

#include "game/MovePlayback.h"

#include <QEvent>

bool PlaybackStopper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:  // an accelerator's key reaches no KeyPress
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        playback_.stop();
        break;
    default:
        break;
    }
    // The base filter returns false, so the event still reaches its target.
    return QObject::eventFilter(watched, event);
}
