// The solution file: read, one solution kept, the file read again.
// Input: level byte, 64-bit content key, moves length byte and moves, then the file itself.
#include "core/rules/MoveNotation.h"
#include "formats/SolutionFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A folder of this process, in memory where the machine has a place for it: every keep syncs.
const fs::path& folder() {
    static const fs::path dir = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("scrubbix-fuzz-solutions-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void put(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(out.good());
}

std::string get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The moves as letters only, or empty when they are no notation.
std::string letters(std::string_view moves) {
    std::string out;
    if (const auto parsed = parseNotation(moves)) {
        for (const NotedMove move : *parsed) out += moveLetter(move);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    SolutionKey key;
    key.builtInLevel = static_cast<std::uint16_t>(input.byte() % 53);
    key.content = std::uint64_t{input.u32()} | std::uint64_t{input.u32()} << 32;
    const std::string moves(asText(input.take(input.byte())));
    const std::string_view stored = asText(input.rest());

    // Whatever the file held, what is read writes back to itself.
    SolutionFile::Solutions before;
    parseSolutions(stored, before);
    for (const auto& [k, m] : before) {
        FUZZ_CHECK(k.builtInLevel <= 50);
        FUZZ_CHECK(!m.empty() && letters(m) == m);
    }
    const std::string formatted = formatSolutions(before);
    SolutionFile::Solutions back;
    parseSolutions(formatted, back);
    FUZZ_CHECK(back == before);

    const fs::path path = folder() / SolutionFile::kFileName;
    put(path, stored);
    SolutionFile file;
    file.setPath(path);
    const std::string wanted = letters(moves);
    const bool keepable = !wanted.empty() && key.builtInLevel <= 50;
    FUZZ_CHECK(file.keep(key, moves) == keepable);
    const auto old = before.find(key);
    std::string expected = old == before.end() ? std::string{} : old->second;
    if (keepable && (expected.empty() || wanted.size() < expected.size())) expected = wanted;
    const auto found = file.find(key);
    FUZZ_CHECK(found.value_or("") == expected);

    // What was written reads back: every other key as the file had it, the kept one with the
    // shorter solution; a rewrite of it changes nothing. Moves cannot smuggle in a line.
    if (!keepable) {
        FUZZ_CHECK(get(path) == stored);
        return 0;
    }
    const std::string text = get(path);
    SolutionFile::Solutions written;
    parseSolutions(text, written);
    SolutionFile::Solutions wantedAll = before;
    wantedAll[key] = expected;
    FUZZ_CHECK(written == wantedAll);
    // One line per solution after the heading, in the order they were kept.
    FUZZ_CHECK(text.rfind(formatSolutions({}), 0) == 0);
    FUZZ_CHECK(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == written.size() + 1);
    SolutionFile again;
    again.setPath(path);
    FUZZ_CHECK(again.find(key).value_or("") == expected);
    FUZZ_CHECK(again.keep(key, moves));
    FUZZ_CHECK(get(path) == text);
    return 0;
}
