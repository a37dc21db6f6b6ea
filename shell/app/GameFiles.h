#pragma once

#include <filesystem>
#include <string_view>

// The game's data files as named in the game folder: a name is found in any case, so files copied
// from an old installation (SCRUBBIX.DAT, scrubbix.sco) serve; the exact name wins when both
// exist. A name found in no case comes back as `dir` / `name`, where a new file gets created.
std::filesystem::path findGameFile(const std::filesystem::path& dir, std::string_view name);
