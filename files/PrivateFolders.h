#pragma once

#include <filesystem>

// Makes the parts of `folder` that are missing, each private to the user (mode 0700) as the XDG
// rules ask for the user's folders; those already there stay as they are. True when `folder` is a
// folder now.
bool makePrivateFolders(const std::filesystem::path& folder);
