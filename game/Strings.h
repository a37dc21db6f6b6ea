#pragma once

#include <optional>
#include <string>

// The program's string table and message table, by number. Texts are ASCII, which code page 437
// and UTF-8 share.

// String `number` cut to `bufferSize` - 1 characters, as a buffer of that size with its
// terminator would hold it; none for a number the table lacks.
std::optional<std::string> loadString(int number, std::size_t bufferSize);
// Message `number` cut the same way; none for a number the table lacks.
std::optional<std::string> loadMessage(int number, std::size_t bufferSize);

// String numbers.
constexpr int STR_FILE_PATTERN = 1;   // "*.SBX"
constexpr int STR_PROGRAM_NAME = 2;   // "Scrubbix"
constexpr int STR_HELP_LIBRARY = 3;   // "Scrubbix.HLP"
constexpr int STR_OPEN = 4;           // "Open"
constexpr int STR_HELP_TITLE = 5;     // "Scrubbix Help"
constexpr int STR_UNTITLED = 7;       // "Untitled"
constexpr int STR_TITLE_SEPARATOR = 8;  // " - "

// Message numbers.
constexpr int MSG_INIT_FAILED = 1;
constexpr int MSG_NO_MAIN_WINDOW = 2;
constexpr int MSG_CANNOT_OPEN_INPUT = 3;
constexpr int MSG_NO_HELP_MANAGER = 10;
constexpr int MSG_NO_STRING = 11;
constexpr int MSG_NO_HELP_PANEL = 13;
constexpr int MSG_NO_EXIT_LIST = 14;
constexpr int MSG_NO_DATA_FILE = 26;
constexpr int MSG_NO_SCORE_FILE = 27;
constexpr int MSG_SCORE_NOT_STORED = 28;  // followed by the system's reason
constexpr int MSG_RECORDS_IN_MEMORY = 29;     // followed by the reason
constexpr int MSG_SETTINGS_NOT_A_FILE = 30;   // followed by the file's name
constexpr int MSG_SETTINGS_NOT_SAVED = 31;    // followed by the file's name
constexpr int MSG_SOLUTION_NOT_KEPT = 40;     // followed by the reason
constexpr int MSG_SCORES_FOR_THIS_RUN = 41;   // followed by the file's name and the reason
