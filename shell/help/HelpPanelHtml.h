#pragma once

#include "shell/help/HelpLibrary.h"

#include <optional>
#include <string>
#include <vector>

// The scheme of the links between panels in the rendered text: "panel:2230".
inline constexpr const char* kPanelLinkScheme = "panel";

// Panel `number` as HTML for the help window, its title as the heading; none when the library
// lacks it. The index panel's list of panels is not part of it (see helpIndexEntries).
std::optional<std::string> renderHelpPanel(const HelpLibrary& library, int number);

struct HelpIndexEntry {
    int number;
    std::string title;
};

// What the index lists below its text: every panel but the index itself, by title with case
// ignored; panels of the same title in the order of their numbers.
std::vector<HelpIndexEntry> helpIndexEntries(const HelpLibrary& library);
