/*
 * Looks for a file under its exact name first and scans the folder only when that fails, comparing
 * names without regard to case.
 */
#include "shell/app/GameFiles.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The casts matter because tolower is undefined for negative char values, which bytes above
    // 127 can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::filesystem::path findGameFile(const std::filesystem::path& dir, std::string_view name) {
    const std::filesystem::path exact = dir / name;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact;
    // Several other spellings: take the first in name order, so the choice does not change
    // from run to run.
    std::filesystem::path found;
    // A folder that cannot be opened sets ec and gives an empty loop, so the exact path comes
    // back.
    for (const auto& entry : std::filesystem::directory_iterator(dir.empty() ? "." : dir, ec)) {
        const std::string candidate = entry.path().filename().string();
        if (!sameIgnoringCase(candidate, name)) continue;
        if (found.empty() || candidate < found.filename().string()) found = dir / candidate;
    }
    return found.empty() ? exact : found;
}
