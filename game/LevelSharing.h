#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/TextLevelHost.h"

#include <cstddef>
#include <string>
#include <string_view>

// Levels as players pass them on: plain text to paste and copy.

// What pasted text is called in the title, the records and a refusal.
constexpr std::string_view kPastedName = "Pasted";
// Pasted text up to this size is kept for the next start; a larger paste is played, not resumed.
constexpr std::size_t kMaxKeptPasteBytes = 4u * 1024u * 1024u;

// Plays `text` (one level or a whole collection, plain or XML) as if opened from a file named
// kPastedName. Text that holds no level that can be played is refused in a box with the reason.
void pasteLevel(GameSession& session, GameHost& host, TextLevelHost& textHost, std::string_view text);

// The board in play as it stands now, the figure where it is, in the plain format; titled with
// the level's name. Empty while no board is in play.
std::string copiedLevel(const GameSession& session);
