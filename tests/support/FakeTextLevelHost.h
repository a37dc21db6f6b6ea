#pragma once

#include "game/TextLevelHost.h"
#include "tests/support/FakeMessages.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// The file dialog and message boxes of command 1200: records every dialog setup and message, and
// answers the dialog with `answer`. Strings whose numbers are in `missingStrings` cannot be loaded.
class FakeTextLevelHost : public TextLevelHost {
public:
    FileDialogResult answer{.shown = true, .ok = false, .path = {}};
    std::vector<FileDialogSetup> dialogs;
    FakeMessages messages;
    std::set<int> missingStrings;
    std::vector<std::string> texts;  // message boxes with texts of their own
    std::vector<std::string> lists;  // "FILE N" for each collection list shown, N its level count
    // What the player picks in a collection's list; Cancel when it gives none.
    std::function<std::optional<std::size_t>(const LevelCollection&)> pick = [](const LevelCollection&) {
        return std::optional<std::size_t>{};
    };

    // The dialog ends with OK on `path`.
    void choose(const std::string& path) { answer = {.shown = true, .ok = true, .path = path}; }

    FileDialogResult runOpenFileDialog(const FileDialogSetup& setup) override {
        dialogs.push_back(setup);
        return answer;
    }
    void showMessage(MessageOwner owner, int number, bool alarm) override { messages.showMessage(owner, number, alarm); }
    void showText(MessageOwner, const std::string& text, bool) override { texts.push_back(text); }
    std::optional<std::size_t> runCollectionDialog(const LevelCollection& collection, const std::string& fileName) override {
        lists.push_back(fileName + " " + std::to_string(collection.levels.size()));
        return pick(collection);
    }
    std::optional<std::string> loadString(int number, std::size_t bufferSize) override {
        if (missingStrings.contains(number)) return std::nullopt;
        return TextLevelHost::loadString(number, bufferSize);
    }
};
