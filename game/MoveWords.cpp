#include "game/MoveWords.h"

#include "core/text/Localised.h"

namespace {

// By MoveHistory's direction numbers; each fills the %s of a sentence below.
constexpr const char* kDirections[] = {
    translatable("MoveWords", "up"),
    translatable("MoveWords", "down"),
    translatable("MoveWords", "right"),
    translatable("MoveWords", "left"),
};

struct Sentence {
    MoveKind kind;
    MoveFit fit;
    bool ontoCan;
    bool offCan;
    const char* english;  // %s: the direction
};

// Searched in order; the first that matches says it. A push both off one can and onto another
// reads as onto, which is what counts.
constexpr Sentence kSentences[] = {
    {.kind = MoveKind::made, .fit = MoveFit::step, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "stepped %s")},
    {.kind = MoveKind::made, .fit = MoveFit::push, .ontoCan = true, .offCan = false,
     .english = translatable("MoveWords", "pushed a piece %s onto a can")},
    {.kind = MoveKind::made, .fit = MoveFit::push, .ontoCan = false, .offCan = true,
     .english = translatable("MoveWords", "pushed a piece %s off its can")},
    {.kind = MoveKind::made, .fit = MoveFit::push, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "pushed a piece %s")},
    {.kind = MoveKind::made, .fit = MoveFit::wall, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "could not move %s: a wall")},
    {.kind = MoveKind::made, .fit = MoveFit::stuckPiece, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "could not move %s: the piece is blocked")},
    {.kind = MoveKind::undone, .fit = MoveFit::step, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "took back a step %s")},
    {.kind = MoveKind::undone, .fit = MoveFit::push, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "took back a push %s")},
    {.kind = MoveKind::redone, .fit = MoveFit::step, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "stepped %s again")},
    {.kind = MoveKind::redone, .fit = MoveFit::push, .ontoCan = false, .offCan = false,
     .english = translatable("MoveWords", "pushed a piece %s again")},
};

bool matches(const Sentence& s, const MoveReport& r) {
    if (s.kind != r.kind || s.fit != r.fit) return false;
    // Only a push made now tells where its piece came to rest.
    if (r.kind != MoveKind::made || r.fit != MoveFit::push) return true;
    return s.ontoCan == r.ontoCan && (r.ontoCan || s.offCan == r.offCan);
}

}  // namespace

std::string moveWords(const MoveReport& report) {
    if (report.kind == MoveKind::nothingToUndo) return localised("MoveWords", "nothing to undo");
    if (report.kind == MoveKind::nothingToRedo) return localised("MoveWords", "nothing to redo");
    const char* english = nullptr;
    for (const Sentence& s : kSentences) {
        if (matches(s, report)) {
            english = s.english;
            break;
        }
    }
    if (english == nullptr) return {};
    const std::string direction = localised("MoveWords", kDirections[report.direction & 3u]);
    std::string words = formatted(localisedFormat("MoveWords", english), direction.c_str());
    if (blocked(report.fit)) return words;
    // Up and down change the row, right and left the column; the other stays as it was.
    const bool vertical = (report.direction & 3u) < 2;
    words += vertical ? formatted(localisedFormat("MoveWords", ", row %d"), report.row + 1)
                      : formatted(localisedFormat("MoveWords", ", column %d"), report.column + 1);
    return words;
}
