#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include <unistd.h>

// A small per-user file read and replaced whole, so that a crash at any moment leaves either the
// old file or the new one, never a mix. `what` names the file in the reasons, e.g. "the solution file".

// Where a read or a replace stopped, and the system's error there (0 where it gave none): for
// callers that word, and translate, their reasons themselves.
struct WholeFileFailure {
    enum class Step { none, open, notRegular, tooLarge, read, write, interrupted, replace } step = Step::none;
    int error = 0;
};

struct WholeFileRead {
    enum class Outcome { read, missing, failed } outcome = Outcome::missing;
    std::string text;
    std::string reason;  // why it failed
    WholeFileFailure failure;
};
// Not through a link and never waiting on a FIFO: only a regular file at most `maxBytes` long.
WholeFileRead readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string_view what);

// How a replace goes; tests stop it part way or watch its sync.
struct WholeFileReplace {
    // Stops the write there as if the program had died: the old file stays.
    std::size_t interruptAfterBytes = std::numeric_limits<std::size_t>::max();
    // Makes the new file's bytes durable before it is renamed in.
    int (*syncFile)(int fd) = &::fsync;
};

// Makes `text` the file's content: a fresh file beside it, written, synced, renamed over the old
// one, then the folder synced (the folders are made first). Step::none when it was done.
WholeFileFailure replaceWholeFile(const std::filesystem::path& path, std::string_view text, const WholeFileReplace& how);

// As above, with the reason in `error` when it fails.
bool replaceWholeFile(const std::filesystem::path& path, std::string_view text, std::string_view what,
                      std::string* error,
                      std::size_t interruptAfterBytes = std::numeric_limits<std::size_t>::max());

// Removes the fresh files that interrupted replaces of `path` left beside it (its name, a dot and
// the six letters or digits mkstemp adds), when they are regular files of this user older than
// `staleAfter`: a younger one may be another run's write in progress. Call under the file's lock.
void removeStaleTemporaries(const std::filesystem::path& path, std::chrono::seconds staleAfter);
