#pragma once

#include "formats/CollectionFile.h"

#include <optional>
#include <string>
#include <string_view>

// True for a line made of moves only: l u r d (L U R D for pushes), counts before a move or a
// bracketed group of them, and blanks.
bool isMovesLine(std::string_view line);

// The moves of `text` written out ("3(lU)" is "lUlUlU"), or none when it is malformed or longer
// than `limit` moves.
std::optional<std::string> expandMoves(std::string_view text, std::size_t limit = kMaxStoredMoves);

// Replays `moves` on the level: the moves spelled with push letters where they push, when every
// move can be made and the last leaves no piece off a goal; none otherwise.
std::optional<std::string> replaySolution(const CollectionLevel& level, std::string_view moves);
