#pragma once

#include <string>
#include <vector>

// The window-system platforms Qt would try for these arguments and this environment, in order
// ("-platform" argument, then QT_QPA_PLATFORM, then the desktop session's kind, then xcb).
std::vector<std::string> candidatePlatforms(int argc, char** argv);

// Whether one of those platforms has a display to connect to. Qt ends the process when none
// has, so the program asks first. Platforms that need no display server count as available.
bool displayAvailable(int argc, char** argv);
