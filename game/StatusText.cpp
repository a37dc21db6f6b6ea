#include "game/StatusText.h"

#include "core/text/Localised.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// At most `limit` bytes of `text`, never half a UTF-8 character.
std::string_view cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
    return text.substr(0, limit);
}

// Name and title are cut short, so the move count after them always fits.
constexpr std::size_t kShownNameBytes = 100;
constexpr std::size_t kShownTitleBytes = 100;

}  // namespace

void setLevelStatus(GameSession& session) {
    setStatusText(session, formatted(localisedFormat("Status", "Level %d"), session.level + 1));
}

void setMovesStatus(GameSession& session) {
    if (session.played.inCollection()) {
        setCollectionStatus(session, true);
        return;
    }
    setStatusText(session, formatted(localisedFormat("Status", "Level %d, Moves=%ld"), session.level + 1,
                                           static_cast<long>(session.moves)));
}

void setStatusText(GameSession& session, std::string_view text) {
    const std::string_view kept = cut(text, session.statusText.size() - 1);
    std::memcpy(session.statusText.data(), kept.data(), kept.size());
    session.statusText[kept.size()] = '\0';
}

void setCollectionStatus(GameSession& session, bool withMoves) {
    const PlayedLevel& played = session.played;
    std::string text = std::string(cut(played.fileName, kShownNameBytes)) +
                       formatted(localisedFormat("Status", ", Level %d"), played.index + 1);
    if (played.collection && !played.collection->levels[played.index].title.empty())
        text += ": " + std::string(cut(played.collection->levels[played.index].title, kShownTitleBytes));
    if (withMoves) text += formatted(localisedFormat("Status", ", Moves=%ld"), static_cast<long>(session.moves));
    setStatusText(session, text);
}
