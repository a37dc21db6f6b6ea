#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the game looks for its data files, and where the player's own files live. Names are
// found in any case, so files copied from an old installation (SCRUBBIX.DAT, scrubbix.sco) serve.

// The game's data files as named in the game folder: the exact name wins when both exist. A name
// found in no case comes back as `dir` / `name`, where a new file gets created.
std::filesystem::path findGameFile(const std::filesystem::path& dir, std::string_view name);

// `name` in `dir` in any case, counted only when it is a regular file (or a link to one): the
// exact spelling first, then the others in name order. Nothing is opened.
std::optional<std::filesystem::path> findRegularFile(const std::filesystem::path& dir, std::string_view name);

// What the search is built from: the process's environment and its own path.
struct SearchEnvironment {
    std::string home;           // $HOME
    std::string xdgDataHome;    // $XDG_DATA_HOME, empty when unset
    std::string xdgDataDirs;    // $XDG_DATA_DIRS, empty when unset
    std::filesystem::path executable;         // the running program's own file
    std::filesystem::path dataFromExecutable; // the installed data folder, relative to the program's folder
};

// The folders beyond the working directory.
struct DataFolders {
    std::filesystem::path user;                 // $XDG_DATA_HOME/scrubbix; empty when there is no home
    std::vector<std::filesystem::path> shared;  // each $XDG_DATA_DIRS entry + scrubbix/, then the installed folder
};

// Follows the XDG base directory rules: a relative or empty $XDG_DATA_HOME means ~/.local/share,
// an empty $XDG_DATA_DIRS means /usr/local/share:/usr/share, relative entries are ignored.
DataFolders dataFoldersFrom(const SearchEnvironment& environment);

// The user's configuration folder by the same rules: $XDG_CONFIG_HOME when it is absolute (a
// relative one is ignored), else ~/.config when $HOME is absolute; empty when neither names one.
std::filesystem::path configHomeFrom(std::string_view home, std::string_view xdgConfigHome);

// This process's environment, with the program's path from /proc/self/exe.
SearchEnvironment processEnvironment(const std::filesystem::path& dataFromExecutable);

// The search order: the working directory, the user's folder, the shared ones, the installed one.
std::vector<std::filesystem::path> searchOrder(const std::filesystem::path& workingDir, const DataFolders& folders);

// The first regular file named `name` (any case) along `order`.
std::optional<std::filesystem::path> findDataFile(const std::vector<std::filesystem::path>& order,
                                                  std::string_view name);
