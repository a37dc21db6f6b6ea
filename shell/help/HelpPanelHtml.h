#pragma once

#include "shell/help/HelpLibrary.h"

#include <optional>
#include <string>

// The scheme of the links between panels in the rendered text: "panel:2230".
inline constexpr const char* kPanelLinkScheme = "panel";

// Panel `number` as HTML for the help window, its title as the heading; none when the library
// lacks it. The index panel gets the list of every other panel, sorted by title, after its text.
std::optional<std::string> renderHelpPanel(const HelpLibrary& library, int number);
