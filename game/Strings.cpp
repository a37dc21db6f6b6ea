/*
 * Looks up the program's fixed texts by number and returns them in the player's language.
 * loadString() and loadMessage() share one search, lookUp(), and differ only in the table and in
 * the translation context they pass. The two number ranges overlap: 1 is the file pattern among
 * the strings but the initialization failure among the messages.
 */
#include "game/Strings.h"

#include "core/text/Localised.h"

#include <string_view>

namespace {

// The number is a key, not a position: the tables have gaps, such as string 6, and those numbers
// give no text.
struct Entry {
    int number;
    std::string_view text;
};

constexpr Entry kStrings[] = {
    {.number = STR_FILE_PATTERN, .text = "*.SBX"},
    {.number = STR_PROGRAM_NAME, .text = "Scrubbix"},
    {.number = STR_HELP_LIBRARY, .text = "Scrubbix.HLP"},
    {.number = STR_OPEN, .text = "Open"},
    {.number = STR_HELP_TITLE, .text = "Scrubbix Help"},
    {.number = STR_UNTITLED, .text = "Untitled"},
    {.number = STR_TITLE_SEPARATOR, .text = " - "},
};

constexpr Entry kMessages[] = {
    {.number = MSG_INIT_FAILED, .text = "Initialization failed."},
    {.number = MSG_NO_MAIN_WINDOW, .text = "Failed to create main window."},
    {.number = MSG_CANNOT_OPEN_INPUT, .text = "Cannot open input file."},
    {.number = MSG_NO_HELP_MANAGER, .text = "Failed to load help manager."},
    {.number = MSG_NO_STRING, .text = "Failed to load string."},
    {.number = MSG_NO_HELP_PANEL, .text = "Failed to display help panel."},
    {.number = MSG_NO_EXIT_LIST, .text = "Cannot load Exit List processor."},
    {.number = MSG_NO_DATA_FILE, .text = "Data file SCRUBBIX.DAT not found!"},
    {.number = MSG_NO_SCORE_FILE, .text = "Cannot open or create score file."},
    {.number = MSG_SCORE_NOT_STORED, .text = "Cannot store the new best score:"},
    {.number = MSG_RECORDS_IN_MEMORY, .text = "Level file records are kept for this run only:"},
    {.number = MSG_SETTINGS_NOT_A_FILE, .text = "The settings are kept for this run only:"},
    {.number = MSG_SETTINGS_NOT_SAVED, .text = "Cannot save the settings:"},
    {.number = MSG_SOLUTION_NOT_KEPT, .text = "Cannot keep the moves of the new best:"},
    {.number = MSG_SCORES_FOR_THIS_RUN, .text = "The best scores are kept for this run only:"},
};

// An English text the buffer cuts stays the cut English; a whole one shows in the player's
// language, whole.
template <std::size_t N>
std::optional<std::string> lookUp(std::string_view context, const Entry (&table)[N], int number,
                                  std::size_t bufferSize) {
    // A buffer of size 0 has no room even for the terminator; returning here also keeps bufferSize
    // - 1 below from wrapping round.
    if (bufferSize == 0) return std::nullopt;
    for (const Entry& e : table) {
        if (e.number != number) continue;
        // One byte is kept for the terminator: "Open" needs a size of 5 to count as whole, while 4
        // gives "Ope" and 1 gives an empty string, which is still a result. Only the English
        // length is measured, so a translation may be longer than the buffer size.
        if (e.text.size() >= bufferSize) return std::string(e.text.substr(0, bufferSize - 1));
        return localised(context, e.text);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> loadString(int number, std::size_t bufferSize) {
    return lookUp("Strings", kStrings, number, bufferSize);
}

std::optional<std::string> loadMessage(int number, std::size_t bufferSize) {
    return lookUp("Messages", kMessages, number, bufferSize);
}
