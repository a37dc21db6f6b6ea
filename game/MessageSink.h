#pragma once

// Who owns a message box: nothing yet (before the main window exists), the main frame, or its client.
enum class MessageOwner { desktop, frame, client };

// Shows entries of the message table in a modal box with one OK button and the error icon.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Message `number` cut to 49 characters, after the error alarm when `alarm` is set. A number the
    // table lacks gives the alarm only.
    virtual void showMessage(MessageOwner owner, int number, bool alarm) = 0;
};
