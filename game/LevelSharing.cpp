/*
 * Brings pasted text into play as a collection, and gives the board in play back as text.
 * pasteLevel parses the text aside while progress is shown, then hands the collection to
 * playCollection with an origin that can carry the text itself. copiedLevel only reads the session
 * and changes nothing.
 */
#include "game/LevelSharing.h"

#include "game/LevelLoading.h"
#include "game/GameSession.h"
#include "game/WorkAside.h"
#include "core/text/Localised.h"
#include "formats/CollectionFile.h"
#include "formats/PlainLevelText.h"
#include "formats/XmlCollection.h"

#include <memory>

void pasteLevel(GameSession& session, GameHost& host, TextLevelHost& textHost, std::string_view text) {
    CollectionRead read;
    ReadProgress progress;
    if (text.size() > kMaxCollectionFileBytes) {
        // No collection is set on this path, so the refusal below shows this reason.
        read.reason = localised("CollectionFile", "it is larger than 64 MB");
    } else {
        // The work fills read by reference and the next lines use it, so this call must not return
        // before the parse is over.
        runAsideWithProgress(session.workAside,
                             formatted(localisedFormat("CollectionFile", "Reading %s ..."), std::string(kPastedName).c_str()),
                             progress, [&] { read = looksLikeXml(text) ? parseXmlCollection(text, &progress) : parseCollection(text, &progress); });
    }
    // Tested before the missing collection, so that a cancelled read ends without a message box.
    if (read.cancelled) return;
    if (!read.collection) {
        textHost.showText(MessageOwner::client, formatted(localisedFormat("LevelSharing", "Cannot play the pasted text: %s."), read.reason.c_str()), true);
        return;
    }
    // The text itself is kept, for the next start: the clipboard will have moved on.
    LevelOrigin origin{.source = LevelSource::collection, .path = {}, .pastedText = nullptr};
    if (text.size() <= kMaxKeptPasteBytes) origin.pastedText = std::make_shared<const std::string>(text);
    playCollection(session, host, textHost, std::move(*read.collection), std::string(kPastedName), std::move(origin));
}

std::string copiedLevel(const GameSession& session) {
    const PlayedLevel& played = session.played;
    std::string title;
    switch (played.source) {
        case LevelSource::builtIn:
            // session.level counts from 0, so level 0 is titled as level 1.
            title = formatted(localisedFormat("LevelSharing", "Scrubbix level %lu"),
                              static_cast<unsigned long>(session.level + 1));
            break;
        case LevelSource::textFile: title = played.fileName; break;
        case LevelSource::collection:
            if (played.collection) title = played.collection->levels[played.index].title;
            break;
    }
    return plainLevelText(session.board, session.playerRow, session.playerCol, title);
}
