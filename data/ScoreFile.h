#pragma once

#include <cstdint>
#include <cstdio>

// The open score file: 50 little-endian 16-bit best move counts, 0 = not completed.
struct ScoreFile {
    std::FILE* stream = nullptr;
};

constexpr const char* kScoreFileName = "Scrubbix.SCO";

// Opens `path` for update ("r+b"), or creates it with 100 zero bytes ("w+b"). An existing file is
// never truncated. False when it can be neither opened nor created.
bool openScoreFile(ScoreFile& file, const char* path);
void closeScoreFile(ScoreFile& file);

// The stored best of level index `level` (0..49); 0 when not completed or past the file's end.
std::uint16_t readBestScore(ScoreFile& file, std::uint16_t level);
// Stores `moves` as the best of `level`, clamped to 65535, flushed at once; other bytes untouched.
void writeBestScore(ScoreFile& file, std::uint16_t level, std::int32_t moves);

enum class ScoreOutcome { firstCompletion, worse, newBest, tie };
// Judges a completion in `moves` against the stored best `best`: 0 first, then worse, new best, tie.
ScoreOutcome judgeScore(std::uint32_t best, std::int32_t moves);
