#include "game/StatusText.h"

#include "core/text/Localised.h"

#include <array>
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
    // At every move: the format looked up once per language, the text made without allocating.
    static thread_local KeptText format;
    // Whole, then cut to its buffer, never in the middle of a character; its room is used again.
    static thread_local std::string text;
    formatInto(text, format.get([] { return localisedFormat("Status", "Level %d, Moves=%ld"); }),
               session.level + 1, static_cast<long>(session.moves));
    setStatusText(session, text);
}

void setStatusText(GameSession& session, std::string_view text) {
    const std::string_view kept = cut(text, session.statusText.size() - 1);
    std::memcpy(session.statusText.data(), kept.data(), kept.size());
    session.statusText[kept.size()] = '\0';
}

void setCollectionStatus(GameSession& session, bool withMoves) {
    static thread_local KeptText levelFormat, movesFormat;
    const PlayedLevel& played = session.played;
    // Made in place, as it is at every move of a collection's level.
    std::array<char, kStatusTextSize> text{};
    std::size_t used = 0;
    bool full = false;  // what did not fit ends the text, as cutting it whole would
    auto append = [&](std::string_view part) {
        if (full) return;
        const std::string_view kept = cut(part, text.size() - 1 - used);
        std::memcpy(text.data() + used, kept.data(), kept.size());
        used += kept.size();
        full = kept.size() < part.size();
    };
    auto appendCount = [&](const std::string& format, auto count) {
        std::array<char, 160> number{};
        if (std::snprintf(number.data(), number.size(), format.c_str(), count) > 0) append(number.data());
    };
    append(cut(played.fileName, kShownNameBytes));
    appendCount(levelFormat.get([] { return localisedFormat("Status", ", Level %d"); }), static_cast<int>(played.index + 1));
    if (played.collection && !played.collection->levels[played.index].title.empty()) {
        append(": ");
        append(cut(played.collection->levels[played.index].title, kShownTitleBytes));
    }
    if (withMoves) appendCount(movesFormat.get([] { return localisedFormat("Status", ", Moves=%ld"); }), static_cast<long>(session.moves));
    setStatusText(session, std::string_view(text.data(), used));
}
