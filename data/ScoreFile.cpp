#include "data/ScoreFile.h"

namespace {

constexpr std::uint16_t kScoreCount = 50;
constexpr std::uint32_t kMaxScore = 65535;

long wordOffset(std::uint16_t level) { return 2L * level; }

}  // namespace

bool openScoreFile(ScoreFile& file, const char* path) {
    file.stream = std::fopen(path, "r+b");
    if (file.stream != nullptr) return true;
    // Exclusive creation: a file that exists but cannot be opened for update keeps its scores.
    file.stream = std::fopen(path, "w+bx");
    if (file.stream == nullptr) return false;
    const unsigned char zero[2] = {0, 0};
    std::fseek(file.stream, 0, SEEK_SET);
    for (std::uint16_t i = 0; i < kScoreCount; ++i) std::fwrite(zero, 1, sizeof zero, file.stream);
    std::fflush(file.stream);
    return true;
}

void closeScoreFile(ScoreFile& file) {
    if (file.stream != nullptr) std::fclose(file.stream);
    file.stream = nullptr;
}

std::uint16_t readBestScore(ScoreFile& file, std::uint16_t level) {
    if (file.stream == nullptr || level >= kScoreCount) return 0;
    unsigned char bytes[2] = {0, 0};
    if (std::fseek(file.stream, wordOffset(level), SEEK_SET) != 0) return 0;
    // A word the file does not hold in full counts as not completed.
    if (std::fread(bytes, 1, sizeof bytes, file.stream) != sizeof bytes) return 0;
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

void writeBestScore(ScoreFile& file, std::uint16_t level, std::int32_t moves) {
    if (file.stream == nullptr || level >= kScoreCount) return;
    const std::uint32_t count = static_cast<std::uint32_t>(moves);
    const std::uint16_t word = static_cast<std::uint16_t>(count > kMaxScore ? kMaxScore : count);
    const unsigned char bytes[2] = {static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>(word >> 8)};

    // A short file grows with zero words (not completed) up to this level's word.
    if (std::fseek(file.stream, 0, SEEK_END) != 0) return;
    const long end = std::ftell(file.stream);
    if (end < 0) return;
    for (long at = end; at < wordOffset(level); ++at) std::fputc(0, file.stream);

    if (std::fseek(file.stream, wordOffset(level), SEEK_SET) != 0) return;
    std::fwrite(bytes, 1, sizeof bytes, file.stream);
    // Flushed at once, so a score survives whatever happens before shutdown.
    std::fflush(file.stream);
}

ScoreOutcome judgeScore(std::uint32_t best, std::int32_t moves) {
    const std::uint32_t m = static_cast<std::uint32_t>(moves);
    if (best == 0) return ScoreOutcome::firstCompletion;
    if (best < m) return ScoreOutcome::worse;
    if (best > m) return ScoreOutcome::newBest;
    return ScoreOutcome::tie;
}
