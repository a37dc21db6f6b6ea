#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program's own options; Qt's options (-platform, -display, ...) are left to Qt.
struct CommandLine {
    std::vector<std::uint16_t> commands;  // --command ID, repeatable: sent once the window is up
    bool showUsage = false;               // --help
    std::string error;                    // why the line was refused; empty when it was not
};

// Reads and removes the program's options from argv, keeping everything else in order.
CommandLine parseCommandLine(int& argc, char** argv);

constexpr const char* kUsage =
    "usage: scrubbix [--command ID]...\n"
    "  --command ID   send command ID (0..65535) to the main window once it is up, for example\n"
    "                 1200 to open a text level file or 9300 for the keys help\n";
