/*
 * Turns a save request into the complete new text of the target file, then puts that text in place
 * with a single call. saveLevel first turns away the protected file and then asks newText for the
 * text: a new file is built from the level alone, while append and replace read the old file and
 * edit its text. Writing starts only once the whole text exists, so a refusal before that leaves
 * the file untouched.
 */
#include "game/LevelSaving.h"

#include "core/text/Localised.h"
#include "files/SharedFileReplace.h"
#include "files/WholeFile.h"
#include "formats/CollectionFile.h"
#include "formats/XmlCollection.h"

#include <filesystem>
#include <optional>

namespace {

SaveOutcome refused(const std::string& path, const std::string& reason) {
    const std::string name = std::filesystem::path(path).filename().string();
    return {false, formatted(localisedFormat("LevelSaving", "Cannot save the level into %s: %s."), name.c_str(), reason.c_str())};
}

// Tells whether two paths lead to one file, however they are spelled. An empty path matches
// nothing, so a request with an empty neverWritten protects no file.
bool sameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    // The test above needs files that exist; for a target not yet created, the resolved paths are
    // compared instead.
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

// The new text of the file, or the reason there is none.
std::optional<std::string> newText(const SaveRequest& request, std::string& reason) {
    switch (request.kind) {
        case SaveKind::newCollection: return plainEntry(request.level);
        case SaveKind::newXmlCollection: return xmlCollection(request.level.title, std::span(&request.level, 1));
        case SaveKind::textLevel: {
            std::optional<std::string> text = textLevelFile(request.level);
            if (!text) reason = localised("LevelSaving", "a text level file holds at most 93 columns and no figure on a can");
            return text;
        }
        case SaveKind::append:
        case SaveKind::replace: break;
    }
    const WholeFileRead old = readWholeFile(request.path, kMaxCollectionFileBytes, "the collection");
    if (old.outcome != WholeFileRead::Outcome::read) {
        reason = old.outcome == WholeFileRead::Outcome::missing ? localised("LevelSaving", "it cannot be found") : old.reason;
        return std::nullopt;
    }
    // The content decides the format, not the file's extension.
    const bool xml = looksLikeXml(old.text);
    if (request.kind == SaveKind::append) {
        if (!xml) return appendPlainLevel(old.text, request.level);
        std::optional<std::string> text = appendXmlLevel(old.text, request.level);
        if (!text) reason = localised("LevelSaving", "it has no LevelCollection element");
        return text;
    }
    if (xml) {
        reason = localised("LevelSaving", "a level of an XML collection cannot be replaced; append it instead");
        return std::nullopt;
    }
    std::optional<std::string> text = replacePlainLevel(old.text, request.index, request.level);
    // The index counts from 0 and the message from 1: a missing index 4 is reported as level 5.
    if (!text) reason = formatted(localisedFormat("LevelSaving", "it has no level %lu"), static_cast<unsigned long>(request.index + 1));
    return text;
}

}  // namespace

SaveOutcome saveLevel(const SaveRequest& request) {
    if (sameFile(request.path, request.neverWritten))
        return refused(request.path, localised("LevelSaving", "the built-in levels are never written; save as a new collection"));
    std::string reason;
    const std::optional<std::string> text = newText(request, reason);
    if (!text) return refused(request.path, reason);
    std::string error;
    if (!replaceSharedFile(request.path, *text, "the file", &error)) return refused(request.path, error);
    return {true, {}};
}
