// The record file of levels from files: read, one record stored, the file read again.
// Input: 64-bit key, 32-bit move count, name length byte and name, then the file itself.
#include "formats/RecordFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;

// A folder of this process, in memory where the machine has a place for it: every store syncs.
const fs::path& folder() {
    static const fs::path dir = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("scrubbix-fuzz-records-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void put(const fs::path& path, std::basic_string_view<std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(out.good());
}

std::string get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One line as the format writes it: 16 lower-case hex digits, a blank, a count of at least 1, and
// a name after a blank, of no control character and at most kMaxNameBytes.
bool written(std::string_view line, std::uint64_t& key, std::uint32_t& moves) {
    if (line.size() < 18 || line[16] != ' ') return false;
    for (const char c : line.substr(0, 16)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    std::from_chars(line.data(), line.data() + 16, key, 16);
    const auto [end, error] = std::from_chars(line.data() + 17, line.data() + line.size(), moves);
    if (error != std::errc() || moves == 0) return false;
    const std::string_view rest(end, static_cast<std::size_t>(line.data() + line.size() - end));
    if (rest.size() > RecordFile::kMaxNameBytes + 1) return false;
    for (const char c : rest) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return rest.empty() || rest.front() == ' ';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const std::uint64_t key = std::uint64_t{input.u32()} | std::uint64_t{input.u32()} << 32;
    const std::uint32_t moves = input.u32();
    const std::string name(asText(input.take(input.byte())));
    const auto stored = input.rest();

    const fs::path original = folder() / "original", path = folder() / RecordFile::kFileName;
    put(original, stored);
    put(path, stored);
    RecordFile before;
    before.setPath(original);
    const std::uint32_t old = before.best(key);

    RecordFile records;
    records.setPath(path);
    std::string error;
    FUZZ_CHECK(records.store(key, moves, name, &error));
    const std::uint32_t expected = moves == 0 ? old : old == 0 ? moves : std::min(old, moves);
    FUZZ_CHECK(records.best(key) == expected);

    // What was written reads back: lines of the format, one per key, the stored key last with its
    // best, every other key as the file had it. A name cannot smuggle in a line of its own.
    const std::string text = get(path);
    FUZZ_CHECK(text.size() <= RecordFile::kMaxBytes);
    if (moves == 0) FUZZ_CHECK(text == std::string(asText(stored)));
    RecordFile again;
    again.setPath(path);
    FUZZ_CHECK(again.best(key) == expected);
    if (moves != 0) {
        std::string_view rest = text;
        std::set<std::uint64_t> keys;
        std::uint64_t last = ~key;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            FUZZ_CHECK(end != std::string_view::npos);
            const std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end + 1);
            if (!line.empty() && line.front() == '#') continue;
            std::uint64_t k = 0;
            std::uint32_t m = 0;
            FUZZ_CHECK(written(line, k, m));
            FUZZ_CHECK(keys.insert(k).second);
            last = k;
            FUZZ_CHECK(m == (k == key ? expected : before.best(k)));
        }
        FUZZ_CHECK(last == key);
        // A rewrite of what it wrote changes nothing.
        FUZZ_CHECK(again.store(key, moves, name));
        FUZZ_CHECK(get(path) == text);
    }
    return 0;
}
