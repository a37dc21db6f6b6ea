#pragma once

#include <string>
#include <vector>

// The window-system platforms Qt would try for these arguments and this environment, in order
// ("-platform" argument, then QT_QPA_PLATFORM, then the desktop session's kind, then xcb).
std::vector<std::string> candidatePlatforms(int argc, char** argv);

struct xcb_connection_t;

// The answer of the display check, holding the X connection it made until Qt has its own: an X
// server without clients resets when the last one leaves, and a connect during the reset waits
// for it or fails, which ends the process.
class DisplayProbe {
public:
    DisplayProbe() = default;
    explicit DisplayProbe(bool available, xcb_connection_t* connection = nullptr)
        : available_(available), connection_(connection) {}
    DisplayProbe(DisplayProbe&& other) noexcept;
    DisplayProbe& operator=(DisplayProbe&& other) noexcept;
    ~DisplayProbe() { release(); }

    bool available() const { return available_; }
    // Closes the probe's connection; call once the application object is connected.
    void release();

private:
    bool available_ = false;
    xcb_connection_t* connection_ = nullptr;
};

// Whether one of those platforms has a display to connect to. Qt ends the process when none
// has, so the program asks first. Platforms that need no display server count as available.
DisplayProbe probeDisplay(int argc, char** argv);
