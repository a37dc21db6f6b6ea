#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where play stopped, so that the next start goes on from there.
//
// FORMAT of the resume file, one item a line, in this order; '#' lines are ignored:
//     from builtIn|textFile|collection|pasted
//     path PATH          (textFile and collection: the file's full path, to the end of the line)
//     level N            (the 0-based level: of the built-in set, or of the collection)
//     key KEY            (the content key of that level as loaded, 16 lower-case hex digits)
//     moves MOVES        (the moves made since, in the common notation; may be empty)
//     text BYTES         (pasted only: the pasted text follows, exactly BYTES bytes, to the end)
// Anything else, a missing item or a second copy of one refuses the whole file: a resume that is
// not understood is not tried in part.
struct ResumePoint {
    enum class From { builtIn, textFile, collection, pasted };
    From from = From::builtIn;
    std::string path;
    std::uint32_t level = 0;
    std::uint64_t key = 0;
    std::string moves;
    std::string pastedText;

    bool operator==(const ResumePoint&) const = default;
};

// A larger file is not read.
constexpr std::uintmax_t kMaxResumeBytes = 8u * 1024u * 1024u;
constexpr const char* kResumeFileName = "resume-position";

std::optional<ResumePoint> parseResumePoint(std::string_view text);
// The file's text; empty when the point cannot be written so that it reads back (a path or moves
// with a line break).
std::string formatResumePoint(const ResumePoint& point);

// The point kept at `path`, or nothing when there is none or it cannot be read.
std::optional<ResumePoint> readResumeFile(const std::filesystem::path& path);
// Replaces the file whole; nothing to resume removes it. False with the reason in `error`.
bool writeResumeFile(const std::filesystem::path& path, const std::optional<ResumePoint>& point, std::string* error);
