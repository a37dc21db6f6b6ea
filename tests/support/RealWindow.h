#pragma once

// Driving a real program's windows on the test display with xdotool and plain X requests, as a
// player's keys and window manager would.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// xdotool against the test display; its standard output, trimmed.
inline QString xdotool(const QString& display, const QStringList& args) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    tool.setProcessEnvironment(env);
    tool.start("xdotool", args);
    tool.waitForFinished(20000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// The first visible window whose title matches `pattern`, waiting up to 10 s; 0 when none does.
inline xcb_window_t waitForWindow(const QString& display, const QString& pattern) {
    for (int i = 0; i < 100; ++i) {
        const QString ids = xdotool(display, {"search", "--onlyvisible", "--name", pattern});
        if (!ids.isEmpty()) return ids.split('\n').first().toUInt();
        QThread::msleep(100);
    }
    return 0;
}

inline QString windowTitle(const QString& display, xcb_window_t window) {
    return xdotool(display, {"getwindowname", QString::number(window)});
}

inline void pressKey(const QString& display, xcb_window_t window, const QString& key) {
    xdotool(display, {"windowfocus", "--sync", QString::number(window)});
    xdotool(display, {"key", "--clearmodifiers", key});
}

// What a window manager sends when the player closes a window: WM_DELETE_WINDOW. False when the
// display cannot be reached or the server refuses the event (no such window). The request is
// checked, so the server has acted on it before this connection goes: a client that disconnects
// straight after a flush can have its last requests thrown away unread.
inline bool requestClose(const QString& display, xcb_window_t window) {
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return false;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event)));
    const bool delivered = error == nullptr && xcb_connection_has_error(c) == 0;
    std::free(error);
    xcb_disconnect(c);
    return delivered;
}

// Closes `game`'s window once, as a player would, and waits for the game to end.
inline bool closeAndWait(const QString& display, xcb_window_t window, QProcess& game) {
    return requestClose(display, window) && game.waitForFinished(20000);
}
