#pragma once

#include "files/FileSearch.h"

#include <filesystem>
#include <string>
#include <string_view>

struct CommandContext;

// One of the example collections: where it lies, the others lie.
constexpr std::string_view kExampleCollection = "Sampler.xsb";

// The file a name on the command line stands for: a relative name is taken from the working
// directory, and a bare name that is not there is looked for in the data folders as the game's
// own files are (so "scrubbix Sampler.xsb" opens the installed example from any folder).
std::filesystem::path startFilePath(const std::filesystem::path& file, const std::filesystem::path& workingDir,
                                    const DataFolders& folders);

// Opens the level file named on the command line, once the window is up, as the open command
// would after its dialog: a text level file or a collection. Every file that cannot be opened,
// read or played gets a box naming it and what is wrong.
void openStartFile(CommandContext& context, const std::filesystem::path& file, const DataFolders& folders);

// The folder of the example collections along the search order; empty when none is found.
std::string examplesFolder(const std::filesystem::path& workingDir, const DataFolders& folders);
