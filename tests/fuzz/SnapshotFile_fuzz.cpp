// The snapshot file's reader: whatever the file holds, what it reads writes back to itself, and
// no snapshot read asks for more squares than its line held.
#include "formats/SnapshotFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const std::string_view text = asText(input.rest());
    const std::vector<Snapshot> read = parseSnapshots(text);
    std::size_t squares = 0;
    for (const Snapshot& s : read) {
        FUZZ_CHECK(s.squares.size() == static_cast<std::size_t>(s.rows) * s.columns);
        FUZZ_CHECK(s.playerRow < s.rows && s.playerCol < s.columns);
        FUZZ_CHECK(s.name == snapshotName(s.name));
        squares += s.squares.size();
    }
    FUZZ_CHECK(squares <= text.size());
    const std::string written = formatSnapshots(read);
    FUZZ_CHECK(parseSnapshots(written) == read);
    FUZZ_CHECK(formatSnapshots(parseSnapshots(written)) == written);
    return 0;
}
