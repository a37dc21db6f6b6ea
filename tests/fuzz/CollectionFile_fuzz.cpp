// The reader of level files in the players' plain format: every level it accepts, checked, then
// put in play and walked about. Input: the file itself.
#include "tests/fuzz/CollectionChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    collection_checks::checkRead(parseCollection({reinterpret_cast<const char*>(data), size}), size);
    return 0;
}
