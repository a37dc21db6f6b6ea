#pragma once

#include <cstdint>
#include <cstdio>

// The open score file: 50 little-endian 16-bit best move counts, 0 = not completed.
struct ScoreFile {
    std::FILE* stream = nullptr;
};
