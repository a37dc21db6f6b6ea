#pragma once

#include "core/game/GameHost.h"
#include "core/game/GameSession.h"
#include "formats/TextLevelFile.h"

#include <cstddef>
#include <string>

// Opens the level file at `path` as command 1200 does once its dialog has chosen it: names
// ending in .xsb, .sok or .txt (any case) are collections, everything else a text level file.
// A collection with one level plays it at once; with more, the player picks one from its list.
// A refused collection is named with its reason in a message box and changes nothing.
void openLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path);

// Puts level `index` (0-based) of the collection in play afresh: moves 0, no saved position,
// the collection's status in the title. Nothing happens for an index outside the collection.
void loadCollectionLevel(GameSession& session, GameHost& host, std::shared_ptr<const LevelCollection> collection,
                         const std::string& fileName, std::size_t index);

// Loads the level in play afresh: the collection level while one is in play, else level `level`
// of the level data file.
void reloadLevelInPlay(GameSession& session, GameHost& host);

// The status of a collection level: "NAME, Level N: TITLE" (no ": TITLE" for a level without
// one), with ", Moves=M" once `withMoves`.
void setCollectionStatus(GameSession& session, bool withMoves);
