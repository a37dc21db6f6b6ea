#pragma once

#include "game/GeneratedRoom.h"
#include "game/LevelSaving.h"

#include <optional>
#include <string>

class QWidget;

struct RoomSize {
    int rows = 10;
    int columns = 12;
};

// New Level...: the size of the empty room, walls included; nothing on Cancel.
std::optional<RoomSize> askRoomSize(QWidget* owner);

// Generate...: the room's size inside its walls, the pieces and the seed; nothing on Cancel.
std::optional<GenerateRequest> askGenerate(QWidget* owner, const GenerateRequest& last);

// What Save... chose: where and how, and the lines that name the level. `toClipboard` instead
// of a file when the maker chose the clipboard.
struct SaveChoice {
    SaveRequest request;
    bool toClipboard = false;
};
// Save...: the kind, the names, then the file; nothing on Cancel. `folder` is where the file
// dialog opens; `title` the level's name so far.
std::optional<SaveChoice> askSave(QWidget* owner, const std::string& folder, const std::string& title, const SaveChoice& last);
