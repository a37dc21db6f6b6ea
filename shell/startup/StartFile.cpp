/*
 * Turns a file name from the command line into a full path and opens it as a level, and finds the
 * folder of the example collections, with both lookups going through findDataFile along
 * searchOrder.
 */
#include "shell/startup/StartFile.h"

#include "game/LevelLoading.h"
#include "shell/commands/CommandTable.h"

#include <system_error>

std::filesystem::path startFilePath(const std::filesystem::path& file, const std::filesystem::path& workingDir,
                                    const DataFolders& folders) {
    std::error_code ec;
    // A bare name missing here may be one of the examples in the data folders.
    if (!file.has_parent_path() && !std::filesystem::exists(workingDir / file, ec)) {
        if (auto found = findDataFile(searchOrder(workingDir, folders), file.string())) return *found;
    }
    // An absolute file replaces the working directory in this join. If no absolute path can be
    // made, the name is returned as it was given.
    const std::filesystem::path full = std::filesystem::absolute(workingDir / file, ec);
    return ec ? file : full;
}

void openStartFile(CommandContext& context, const std::filesystem::path& file, const DataFolders& folders) {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    openNamedLevelFile(context.session, context.host, context.textHost, startFilePath(file, here, folders).string());
}

std::string examplesFolder(const std::filesystem::path& workingDir, const DataFolders& folders) {
    const auto found = findDataFile(searchOrder(workingDir, folders), kExampleCollection);
    return found ? found->parent_path().string() : std::string();
}
