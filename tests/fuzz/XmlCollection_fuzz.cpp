// The reader of XML collections (*.slc): every level it accepts, checked, then put in play and
// walked about, as the plain format's. Input: the file itself.
#include "formats/XmlCollection.h"
#include "tests/fuzz/CollectionChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    collection_checks::checkRead(parseXmlCollection({reinterpret_cast<const char*>(data), size}), size);
    return 0;
}
