#include "core/game/StatusText.h"

#include "core/game/CollectionPlay.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

void setLevelStatus(GameSession& session) {
    std::snprintf(session.statusText.data(), session.statusText.size(), "Level %d", session.level + 1);
}

void setMovesStatus(GameSession& session) {
    if (session.played.inCollection()) {
        setCollectionStatus(session, true);
        return;
    }
    std::snprintf(session.statusText.data(), session.statusText.size(), "Level %d, Moves=%ld",
                  session.level + 1, static_cast<long>(session.moves));
}

void setStatusText(GameSession& session, std::string_view text) {
    std::size_t length = std::min(text.size(), session.statusText.size() - 1);
    // Step back over continuation bytes so a multi-byte character is never cut in half.
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::memcpy(session.statusText.data(), text.data(), length);
    session.statusText[length] = '\0';
}
