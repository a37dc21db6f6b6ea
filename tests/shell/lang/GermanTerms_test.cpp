#include "tests/shell/lang/TsFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One German word for each thing of the game, and the words that once stood for it beside that
// one. None of those may appear in a German text or in the German help: a reader would take two
// words for two things.
struct Term {
    const char* thing;
    const char* word;
    std::vector<const char*> notForIt;
};
const Term kTerms[] = {
    {.thing = "piece of trash", .word = "Müllstück", .notForIt = {"Teil", "Teile", "Teilen", "Stück", "Stücke"}},
    {.thing = "best score", .word = "Bestwert", .notForIt = {"Rekord", "Rekorde", "Rekorddatei", "Levelrekorde"}},
    {.thing = "tile size", .word = "Feldgröße", .notForIt = {"Bildgröße", "Bitmapgröße", "Kachelgröße"}},
    {.thing = "wall", .word = "Mauer", .notForIt = {"Wand", "Wände"}},
    {.thing = "can", .word = "Tonne", .notForIt = {"Ziel", "Ziele", "Zielfeld", "Zielfelder"}},
    {.thing = "solver", .word = "Lösungssuche", .notForIt = {"Löser"}},
    {.thing = "restore the position", .word = "wiederherstellen", .notForIt = {"zurückholen"}},
};

QStringList words(const QString& text) {
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    return text.split(nonLetters, Qt::SkipEmptyParts);
}

// Every German text: the translations and the help's source lines.
std::vector<QString> germanTexts() {
    std::vector<QString> texts;
    const TsFile ts = readTsFile(QStringLiteral(SCRUBBIX_TS_DIR "/scrubbix_de.ts"));
    EXPECT_TRUE(ts.read) << ts.error.toStdString();
    for (const auto& [key, message] : ts.messages) texts.push_back(message.translation);
    QFile help(QStringLiteral(SCRUBBIX_HELP_DIR "/Scrubbix.de.HLP"));
    EXPECT_TRUE(help.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(help.readAll()).split(u'\n')) texts.push_back(line);
    return texts;
}

TEST(GermanTerms, EachThingHasOneWord) {
    const std::vector<QString> texts = germanTexts();
    for (const Term& term : kTerms) {
        bool used = false;
        for (const QString& text : texts) {
            used = used || text.contains(QString::fromUtf8(term.word));
            const QStringList said = words(text);
            for (const char* other : term.notForIt)
                EXPECT_FALSE(said.contains(QString::fromUtf8(other)))
                    << term.thing << " is \"" << term.word << "\", not \"" << other << "\": " << text.toStdString();
        }
        EXPECT_TRUE(used) << term.word << " is used nowhere";
    }
}

}  // namespace
