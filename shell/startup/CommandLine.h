#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program's own options; Qt's options (-platform, -display, ...) are left to Qt.
struct CommandLine {
    std::vector<std::uint16_t> commands;  // --command ID, repeatable: sent once the window is up
    bool showUsage = false;               // --help
    bool showVersion = false;             // --version
    std::vector<std::string> operands;    // what follows "--", kept away from Qt
    std::string startFile;                // FILE: the level file to open at start; empty when none
    std::string language;                 // --language CODE: "en", "de"; empty when not given
    std::string error;                    // why the line was refused; empty when it was not
};

// Reads and removes the program's options from argv, keeping everything else in order.
CommandLine parseCommandLine(int& argc, char** argv);

// Before anything needs a display: an argument left in argv that looks like an option but is none
// of Qt's sets `error`, so a mistyped option is told as such even where no display could open.
void refuseUnknownOptions(CommandLine& line, int argc, char** argv);

// Once Qt has taken its options from argv: what is left, with the operands after "--", is the
// FILE operand. Another option left over, or more than one FILE, sets `error`.
void takeStartFile(CommandLine& line, int argc, char** argv);

// "scrubbix 1.2" and a line end.
std::string versionText();

constexpr const char* kUsage =
    "usage: scrubbix [OPTION]... [FILE]\n"
    "Push the trash onto the cans. FILE, a text level file (*.sbx) or a collection (*.xsb,\n"
    "*.sok, *.txt, *.slc), is opened at start.\n"
    "\n"
    "  --command ID   send command ID (0..65535) to the main window once it is up, for example\n"
    "                 1200 to open a text level file or 9300 for the keys help; repeatable\n"
    "  --language CODE\n"
    "                 show the game in English (en) or German (de), not the desktop's language\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -display NAME, ...) are taken as well.\n"
    "See scrubbix(6) for the folders where the game finds its files.\n";
