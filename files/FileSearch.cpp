#include "files/FileSearch.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "scrubbix";
constexpr const char* kDefaultDataDirs = "/usr/local/share:/usr/share";

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool isRegular(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

fs::path findGameFile(const fs::path& dir, std::string_view name) {
    const fs::path exact = dir / name;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    // Several other spellings: take the first in name order, so the choice does not change
    // from run to run.
    fs::path found;
    for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (!sameIgnoringCase(candidate, name)) continue;
        if (found.empty() || candidate < found.filename().string()) found = dir / candidate;
    }
    return found.empty() ? exact : found;
}

std::optional<fs::path> findRegularFile(const fs::path& dir, std::string_view name) {
    const fs::path exact = dir / name;
    if (isRegular(exact)) return exact;
    std::optional<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (!sameIgnoringCase(candidate, name) || !isRegular(dir / candidate)) continue;
        if (!found || candidate < found->filename().string()) found = dir / candidate;
    }
    return found;
}

DataFolders dataFoldersFrom(const SearchEnvironment& environment) {
    DataFolders folders;
    const fs::path dataHome = environment.xdgDataHome;
    if (dataHome.is_absolute()) {
        folders.user = dataHome / kFolderName;
    } else if (fs::path(environment.home).is_absolute()) {
        folders.user = fs::path(environment.home) / ".local" / "share" / kFolderName;
    }

    const std::string dirs = environment.xdgDataDirs.empty() ? kDefaultDataDirs : environment.xdgDataDirs;
    std::size_t from = 0;
    while (from <= dirs.size()) {
        const std::size_t to = std::min(dirs.find(':', from), dirs.size());
        const fs::path entry = dirs.substr(from, to - from);
        if (entry.is_absolute()) folders.shared.push_back(entry / kFolderName);
        from = to + 1;
    }

    if (!environment.executable.empty()) {
        folders.shared.push_back(
            (environment.executable.parent_path() / environment.dataFromExecutable).lexically_normal());
    }
    return folders;
}

fs::path configHomeFrom(std::string_view home, std::string_view xdgConfigHome) {
    const fs::path configHome(xdgConfigHome);
    if (configHome.is_absolute()) return configHome;
    const fs::path homeFolder(home);
    if (homeFolder.is_absolute()) return homeFolder / ".config";
    return {};
}

SearchEnvironment processEnvironment(const fs::path& dataFromExecutable) {
    std::error_code ec;
    return {.home = variable("HOME"),
            .xdgDataHome = variable("XDG_DATA_HOME"),
            .xdgDataDirs = variable("XDG_DATA_DIRS"),
            .executable = fs::read_symlink("/proc/self/exe", ec),
            .dataFromExecutable = dataFromExecutable};
}

std::vector<fs::path> searchOrder(const fs::path& workingDir, const DataFolders& folders) {
    std::vector<fs::path> order{workingDir};
    if (!folders.user.empty()) order.push_back(folders.user);
    order.insert(order.end(), folders.shared.begin(), folders.shared.end());
    return order;
}

std::optional<fs::path> findDataFile(const std::vector<fs::path>& order, std::string_view name) {
    for (const fs::path& dir : order) {
        if (auto found = findRegularFile(dir, name)) return found;
    }
    return std::nullopt;
}
