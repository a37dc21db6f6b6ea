#pragma once

#include "formats/CollectionFile.h"

#include <cstddef>
#include <optional>
#include <string>

class QWidget;
class HelpManager;

// The help panel of the collection list.
constexpr int kCollectionListHelpPanel = 4170;

// The list of a collection's levels (number, title, size, pieces), titled with the file's name
// and modal to `owner`: Enter, a double click or "Play" plays the highlighted level, Escape or
// "Cancel" plays none. The first level is highlighted at the start.
std::optional<std::size_t> runCollectionListDialog(QWidget* owner, const LevelCollection& collection,
                                                   const std::string& fileName);
