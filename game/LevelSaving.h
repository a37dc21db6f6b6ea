#pragma once

#include "formats/CollectionWriter.h"

#include <cstddef>
#include <string>

// Where and how the editor saves a level.
enum class SaveKind : std::uint8_t {
    newCollection,     // a plain collection holding this level alone (replacing any file there)
    newXmlCollection,  // the same in the XML format
    append,            // after the last level of an existing collection, plain or XML
    replace,           // in place of level `index` of an existing plain collection
    textLevel,         // a single text level file
};

struct SaveRequest {
    SaveKind kind = SaveKind::newCollection;
    std::string path;
    std::size_t index = 0;     // for replace, 0-based
    LevelEntry level;
    std::string neverWritten;  // a file that must never be written (the built-in level data)
};

struct SaveOutcome {
    bool saved = false;
    std::string message;  // why it failed, a whole sentence for a message box
};

// Writes the level as asked, through a temporary file and a rename, keeping every other byte
// of an existing file. On any failure the file stays as it was.
SaveOutcome saveLevel(const SaveRequest& request);
