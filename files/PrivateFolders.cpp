#include "files/PrivateFolders.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

bool makePrivateFolders(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::path built;
    for (const fs::path& part : folder) {
        built /= part;
        if (fs::is_directory(built, ec)) continue;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return fs::is_directory(folder, ec);
}
