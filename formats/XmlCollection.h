#pragma once

#include "formats/CollectionFile.h"

#include <string_view>

// Collections in the XML format players' tools write (*.slc): a root element holding a Title, a
// Description and a LevelCollection of Level elements, each with Id (its title), Width and Height
// attributes and one L element per row, drawn as in the plain format. Read into the same levels,
// within the same limits; Width and Height are checked as claims before any row is kept.
//
// Nothing outside the text is ever read: a DOCTYPE naming an outside DTD is passed over, a file
// that declares entities is refused, and only the predefined entities and character references
// are expanded; a reference to any other entity draws nothing.
CollectionRead parseXmlCollection(std::string_view text, ReadProgress* progress = nullptr);

// True when the first thing in `text` (after a byte-order mark and blanks) is markup.
bool looksLikeXml(std::string_view text);
