// The reader of level files in the players' plain format: every level it accepts, checked, then
// put in play and walked about; and where the editor finds each level's lines, one span a level,
// in order. Input: the file itself.
#include "tests/fuzz/CollectionChecks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CollectionRead read = parseCollection(text);
    const std::vector<LevelSpan> spans = levelSpans(text);
    if (read.collection && spans.size() != read.collection->levels.size()) std::abort();
    std::size_t end = 0;
    for (const LevelSpan& s : spans) {
        if (s.blockBegin < end || s.rowsBegin < s.blockBegin || s.rowsEnd <= s.rowsBegin || s.blockEnd < s.rowsEnd ||
            s.blockEnd > size)
            std::abort();
        end = s.blockEnd;
    }
    collection_checks::checkRead(read, size);
    return 0;
}
