#pragma once

#include "game/MessageSink.h"
#include "game/Strings.h"
#include "formats/CollectionFile.h"

#include <cstddef>
#include <optional>
#include <string>

// The help panel of the open-file dialog for text level files.
constexpr int HELP_OPEN_TEXT_LEVEL = 4163;

// How the open-file dialog for a text level file is set up.
struct FileDialogSetup {
    std::string title;        // string 4, "Open"
    std::string okText;       // string 4, "Open"
    std::string initialName;  // string 1, "*.SBX": names ending in .sbx, in any case, are offered
    int helpPanel = 0;        // shown by the dialog's Help button
    std::string folder;       // the folder it opens in; empty for the working directory
};

struct FileDialogResult {
    bool shown = false;  // false when the dialog could not be shown
    bool ok = false;     // true only when it ended with OK
    std::string path;    // the chosen full path, when ok
};

// What loading a text level file needs beyond the game host: the file dialog and message boxes.
class TextLevelHost : public MessageSink {
public:
    // Runs the open-file dialog modally, owned by the main window's client.
    virtual FileDialogResult runOpenFileDialog(const FileDialogSetup& setup) = 0;
    // The string table as the loader sees it; tests override it to make a string go missing.
    virtual std::optional<std::string> loadString(int number, std::size_t bufferSize) {
        return ::loadString(number, bufferSize);
    }
    // A message box with a text of its own (one that names a file), otherwise as showMessage.
    virtual void showText(MessageOwner owner, const std::string& text, bool alarm) = 0;
    // The list of a collection's levels, run modally: the 0-based level chosen, none on Cancel.
    virtual std::optional<std::size_t> runCollectionDialog(const LevelCollection& collection,
                                                           const std::string& fileName) = 0;
};
