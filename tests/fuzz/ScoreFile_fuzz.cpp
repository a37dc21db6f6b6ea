// The score file: every best read, one written, the file read again after reopening.
// Input: flags byte (bit 0: no file yet), level byte, 32-bit move count, then the file itself.
#include "formats/ScoreFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

constexpr std::uint16_t kLevels = 50;

// A path where no file is, for the first start that creates the score file.
const std::string& absentPath() {
    static const std::string path = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("scrubbix-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return (dir / kScoreFileName).string();
    }();
    return path;
}

// The file of an input that has one: a plain file, since the game never opens a score file
// through a link such as /proc/self/fd/N.
const std::string& writtenFile(std::basic_string_view<std::uint8_t> bytes) {
    static const std::string path = std::filesystem::path(absentPath()).replace_filename("present.SCO").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    FUZZ_CHECK(std::fclose(file) == 0);
    return path;
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(file != nullptr);
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(file);
    return bytes;
}

std::uint16_t storedWord(const std::vector<std::uint8_t>& bytes, std::uint16_t level) {
    const std::size_t at = 2u * level;
    return at + 1 < bytes.size() ? static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8) : 0;
}

std::array<std::uint16_t, kLevels> readAll(ScoreFile& file) {
    std::array<std::uint16_t, kLevels> bests{};
    for (std::uint16_t level = 0; level < kLevels; ++level) bests[level] = readBestScore(file, level);
    return bests;
}

void checkJudgement(std::uint16_t best, std::int32_t moves) {
    const ScoreOutcome outcome = judgeScore(best, moves);
    const auto m = static_cast<std::uint32_t>(moves);
    const ScoreOutcome expected = best == 0 ? ScoreOutcome::firstCompletion
                                  : m < best ? ScoreOutcome::newBest
                                  : m == best ? ScoreOutcome::tie
                                              : ScoreOutcome::worse;
    FUZZ_CHECK(outcome == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const bool absent = input.byte() & 1;
    const std::uint8_t level = input.byte();
    const auto moves = static_cast<std::int32_t>(input.u32());
    const auto stored = input.rest();

    std::string path;
    if (absent) {
        path = absentPath();
        std::filesystem::remove(path);
    } else {
        path = writtenFile(stored);
    }
    const std::vector<std::uint8_t> original = absent ? std::vector<std::uint8_t>{} : fileBytes(path);

    ScoreFile file;
    FUZZ_CHECK(openScoreFile(file, path.c_str()));
    // A new file holds 50 zero words; an existing one is read as it is, never cut.
    const std::vector<std::uint8_t> opened = fileBytes(path);
    if (absent) FUZZ_CHECK(opened == std::vector<std::uint8_t>(2 * kLevels, 0));
    else FUZZ_CHECK(opened == original);

    const auto bests = readAll(file);
    for (std::uint16_t l = 0; l < kLevels; ++l) FUZZ_CHECK(bests[l] == storedWord(opened, l));
    FUZZ_CHECK(readBestScore(file, level < kLevels ? kLevels : level) == 0);
    if (level < kLevels) checkJudgement(bests[level], moves);

    FUZZ_CHECK(writeBestScore(file, level, moves) == 0);
    const auto written = static_cast<std::uint16_t>(std::min<std::uint32_t>(static_cast<std::uint32_t>(moves), 65535));
    auto expected = bests;
    if (level < kLevels) expected[level] = written;
    FUZZ_CHECK(readAll(file) == expected);
    // A best judged before the file took a better one leaves the better one there.
    if (level < kLevels && written != 0) {
        FUZZ_CHECK(storeBestScore(file, level, static_cast<std::int32_t>(written) + 1) == 0);
        FUZZ_CHECK(readAll(file) == expected);
    }
    FUZZ_CHECK(closeScoreFile(file) == 0);

    // Only the level's word changed; a short file grew with zero words up to it, a half word at
    // its end made whole with a zero.
    const std::vector<std::uint8_t> after = fileBytes(path);
    FUZZ_CHECK(after.size() >= opened.size());
    const bool grew = level < kLevels && opened.size() < 2u * level;
    const std::size_t kept = grew ? opened.size() & ~std::size_t{1} : opened.size();
    for (std::size_t i = 0; i < after.size(); ++i) {
        const bool word = level < kLevels && (i == 2u * level || i == 2u * level + 1);
        if (word) FUZZ_CHECK(after[i] == (i == 2u * level ? (written & 0xFF) : written >> 8));
        else FUZZ_CHECK(after[i] == (i < kept ? opened[i] : 0));
    }

    FUZZ_CHECK(openScoreFile(file, path.c_str()));
    FUZZ_CHECK(readAll(file) == expected);
    FUZZ_CHECK(closeScoreFile(file) == 0);
    if (absent) std::filesystem::remove(path);
    return 0;
}
