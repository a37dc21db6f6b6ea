#pragma once

#include <filesystem>

struct CommandContext;

// Opens the level file named on the command line, once the window is up, as the open command
// would after its dialog: a text level file or a collection, the same box for a file that cannot
// be read. A
// relative name is taken from the working directory, so the title shows the full path.
void openStartFile(CommandContext& context, const std::filesystem::path& file);
