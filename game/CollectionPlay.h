#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "formats/CollectionFile.h"

#include <cstddef>
#include <memory>
#include <string>

// Puts level `index` (0-based) of the collection in play afresh: moves 0, no saved position,
// the collection's status in the title. Nothing happens for an index outside the collection or a
// level that cannot be played.
void loadCollectionLevel(GameSession& session, GameHost& host, std::shared_ptr<const LevelCollection> collection,
                         const std::string& fileName, std::size_t index);
