// The resume file's reader: a point it reads writes back to the same text, and one it writes
// reads back to the same point.
#include "formats/ResumeFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const std::string_view text = asText(input.rest());
    const auto point = parseResumePoint(text);
    if (!point) return 0;
    const std::string written = formatResumePoint(*point);
    FUZZ_CHECK(!written.empty());
    FUZZ_CHECK(parseResumePoint(written) == point);
    FUZZ_CHECK(formatResumePoint(*parseResumePoint(written)) == written);
    return 0;
}
