#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Replaces a file the user keeps (a level collection) whole, as replaceWholeFile does, but
// refuses a file the user may not write, and gives the new file the old one's permissions
// (a fresh file would be private). False with a reason that names `what` in `error`.
bool replaceSharedFile(const std::filesystem::path& path, std::string_view text, std::string_view what, std::string* error);
