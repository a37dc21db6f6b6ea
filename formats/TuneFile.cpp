#include "formats/TuneFile.h"

#include "files/RegularFile.h"
#include "formats/LinePieces.h"
#include "formats/TuneTables.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace {

// Lines are read in pieces of at most 38 characters; tunes are written for that width.
constexpr int kLineBufferSize = 39;
constexpr std::size_t kHeaderBarColumn = 28;
constexpr std::size_t kTitleColumn = 3;
constexpr std::size_t kStepBarColumn = 5;
constexpr std::size_t kPitchColumn = 3;

using LineBuffer = char[kLineBufferSize];

// Clears the buffer and reads the next piece of a line into it; false at the end or on an error.
bool readPiece(std::FILE* stream, LineBuffer& line) {
    std::memset(line, 0, sizeof line);
    return readLinePiece(stream, line, kLineBufferSize - 1) > 0;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The decimal number at the start of `text` as the C library reads one (white space, an optional
// sign, digits; none gives 0), kept modulo 2^64 so that any length of digits is defined.
std::uint64_t leadingNumber(const char* text) {
    while (isSpace(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    std::uint64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + static_cast<std::uint64_t>(*text - '0');
    return negative ? 0 - value : value;
}

// A step line's numbers stand in columns 0..4, so they fit an int with their sign.
int stepNumber(const char* text) { return static_cast<int>(static_cast<std::int64_t>(leadingNumber(text))); }

}  // namespace

int loadTune(const char* path, char key, Tune& tune, char* title) {
    std::FILE* stream = openRegularFile(path, "r");
    if (stream == nullptr) return errno > 0 ? errno : EIO;
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    const int status = parseTuneSection(stream, key, tune, title);
    std::fclose(stream);
    return status;
}

int parseTuneSection(std::FILE* stream, char key, Tune& tune, char* title) {
    tune.steps.clear();
    if (std::feof(stream)) return -3;

    LineBuffer line;
    for (;;) {
        if (!readPiece(stream, line)) return std::ferror(stream) ? 2 : 0;
        if (line[kHeaderBarColumn] == '|' && line[0] == key) break;
    }
    if (title != nullptr) std::memcpy(title, line + kTitleColumn, kTuneTitleSize);

    if (!readPiece(stream, line)) return -1;
    const auto tempo = static_cast<std::uint16_t>(leadingNumber(line));
    // No beat has a length at tempo 0; such a tune stays silent rather than dividing by zero.
    if (tempo == 0) return -2;
    const double beat = kMillisecondsPerMinute / tempo;

    std::vector<TuneStep> steps;
    std::size_t tonesEnd = 0;  // steps up to the last tone seen
    std::uint32_t length = 0;  // ms of the steps so far
    try {
        while (length < kMaxTuneMs && readPiece(stream, line) && line[kStepBarColumn] == '|') {
            const int code = stepNumber(line);
            const int pitch = stepNumber(line + kPitchColumn);
            // A number no table has ends the section; what came before still plays.
            if (code < 0 || code >= static_cast<int>(durationDivisors.size()) || pitch < 0 ||
                pitch >= static_cast<int>(noteFrequencies.size()))
                break;
            TuneStep step;
            // A step longer than the cap (tempo 1 gives 240 s) would be cut there anyway; the
            // comparison in double keeps such lengths from wrapping.
            const double ms = beat / durationDivisors[static_cast<std::size_t>(code)];
            const std::uint32_t room = kMaxTuneMs - length;
            step.duration = ms >= room ? room : static_cast<std::uint32_t>(ms);
            length += step.duration;
            step.frequency = noteFrequencies[static_cast<std::size_t>(pitch)];
            step.isRest = code >= kFirstRestCode ? 1 : 0;
            steps.push_back(step);
            if (step.isRest == 0) tonesEnd = steps.size();
        }
    } catch (const std::bad_alloc&) {
        return -2;
    }
    if (tonesEnd == 0) return -2;
    steps.resize(tonesEnd);  // trailing rests would only delay the caller
    tune.steps = std::move(steps);
    return 0;
}
