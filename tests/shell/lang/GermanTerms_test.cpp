#include "tests/shell/lang/TsFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>

namespace {

// One German word for each thing of the game. `english` finds the texts that name the thing,
// `german` is its one term (in any of its forms), `others` are the words a translator might reach
// for instead, none of which may name it anywhere.
struct Term {
    const char* thing;
    const char* english;
    const char* german;
    const char* others;
    const char* sameWord = nullptr;  // English of the texts where the term's word means another thing
};

constexpr Term kTerms[] = {
    {.thing = "piece of trash", .english = R"(\b([Pp]ieces?|[Tt]rash)\b)", .german = R"(Müllstück)",
     .others = R"(\b(Teil|Teile|Teilen|Stück|Stücke|Stücken|Müll)\b)", .sameWord = R"(piece of markup)"},
    {.thing = "trash can", .english = R"(\b[Cc]ans\b|\b(a|an|empty|its) [Cc]an\b|&Can\b)", .german = R"(\bTonnen?\b)",
     .others = R"(Mülltonne|\bZiel(e|feld|felder)?\b|Behälter|Eimer)", .sameWord = R"(\bTons of\b)"},
    {.thing = "figure", .english = R"(\b[Ff]igures?\b)", .german = R"(\bFigur(en)?\b)", .others = R"(Spielfigur|Männchen)"},
    {.thing = "best score", .english = R"(\b[Bb]est [Ss]core|\bbest (is|was)\b|Best this level|\bBest:|\bnew best\b|\brecords are\b|score file)",
     .german = R"(Bestwert)", .others = R"(\bRekord(e|en|s)?\b|Levelrekord|Bestleistung|Höchstwert|Highscore)"},
    {.thing = "high-score list", .english = R"(High Scores)", .german = R"(Bestenliste)", .others = R"(Rangliste)"},
    {.thing = "tile size", .english = R"(Bitmap Size|~Size)", .german = R"(Feldgröße)", .others = R"(Bildgröße|Kachelgröße)"},
    {.thing = "square", .english = R"(\bsquares?\b(?! km))", .german = R"(\bFeld(er|ern|es)?\b)",
     .others = R"(\bKachel(n)?\b|\bZelle(n)?\b)"},
    {.thing = "board", .english = R"(\b[Bb]oard\b)", .german = R"(Spielfeld)", .others = R"(\bBrett\b|Spielbrett)"},
    {.thing = "wall", .english = R"(\b[Ww]alls?\b)", .german = R"(\bMauer(n)?\b)", .others = R"(\bWand\b|\bWände\b)"},
    {.thing = "move", .english = R"(\b[Mm]oves?\b|nothing to (undo|redo))", .german = R"(\bZug\b|\bZüge(n)?\b)",
     .others = R"(\bBewegung(en)?\b)", .sameWord = R"(could not move)"},
    {.thing = "position", .english = R"(\b[Pp]ositions?\b|as It Stands|this can still be won)", .german = R"(\bStellung(en)?\b)",
     .others = R"(\bPosition(en)?\b|Spielstand)"},
    {.thing = "restoring the saved position", .english = R"(Restore Position)", .german = R"(wiederherstellen)",
     .others = R"(zurückholen|zurückgeholt)"},
    {.thing = "solver", .english = R"(\b[Ss]olver\b)", .german = R"(Lösungssuche)", .others = R"(\bLöser\b)"},
};

QRegularExpression pattern(const char* text) {
    return QRegularExpression(QString::fromUtf8(text), QRegularExpression::UseUnicodePropertiesOption);
}

std::string shown(const QString& text) { return text.left(120).toStdString(); }

// A menu or button text without its access-key mark, which may stand inside a word.
QString withoutAccessKey(QString text) { return text.remove(u'~').remove(u'&'); }

// Every German text of the game: the translations (each plural form), the help's lines and the
// desktop's entries.
struct GermanText {
    QString english;  // empty for the help, which has no English beside it
    QString german;
    QString source = {};  // the English as the menu writes it, with its access-key mark
};

std::vector<GermanText> germanTexts() {
    std::vector<GermanText> texts;
    const TsFile ts = readTsFile(QStringLiteral(SCRUBBIX_TS_DIR "/scrubbix_de.ts"));
    EXPECT_TRUE(ts.read) << ts.error.toStdString();
    for (const auto& [key, message] : ts.messages) {
        const QString english = withoutAccessKey(key.second);
        if (message.forms.isEmpty()) texts.push_back({english, withoutAccessKey(message.translation), key.second});
        for (const QString& form : message.forms) texts.push_back({english, withoutAccessKey(form), key.second});
    }
    QFile help(QStringLiteral(SCRUBBIX_HELP_DIR "/Scrubbix.de.HLP"));
    EXPECT_TRUE(help.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& line : QString::fromUtf8(help.readAll()).split(u'\n')) {
        if (!line.startsWith(u'%')) texts.push_back({QString(), line});
    }
    // What the desktop's menus and software centres show of the game in German; the search
    // keywords are words a player might type, not names.
    QFile desktop(QStringLiteral(SCRUBBIX_PACKAGING_DIR "/scrubbix.desktop.in"));
    EXPECT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& line : QString::fromUtf8(desktop.readAll()).split(u'\n')) {
        if (line.contains(u"[de]=") && !line.startsWith(u"Keywords")) texts.push_back({QString(), line});
    }
    QFile metainfo(QStringLiteral(SCRUBBIX_PACKAGING_DIR "/scrubbix.metainfo.xml.in"));
    EXPECT_TRUE(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(QStringLiteral("xml:lang")) == u"de")
            texts.push_back({QString(), xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified()});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

TEST(GermanTerms, NoOtherWordNamesAThing) {
    for (const Term& term : kTerms) {
        const QRegularExpression others = pattern(term.others);
        for (const GermanText& text : germanTexts()) {
            const auto found = others.match(text.german);
            EXPECT_FALSE(found.hasMatch()) << term.thing << " is \"" << term.german << "\", not \""
                                           << found.captured().toStdString() << "\": " << shown(text.german);
        }
    }
}

TEST(GermanTerms, EachTranslationNamesItsThingsByTheirTermsAndNoOthers) {
    for (const Term& term : kTerms) {
        const QRegularExpression english = pattern(term.english), german = pattern(term.german);
        for (const GermanText& text : germanTexts()) {
            if (text.english.isEmpty()) continue;
            if (term.sameWord && pattern(term.sameWord).match(text.english).hasMatch()) continue;
            const bool named = english.match(text.english).hasMatch() || english.match(text.source).hasMatch();
            EXPECT_EQ(german.match(text.german).hasMatch(), named)
                << (named ? "the term for " : "a term used for what is not ") << term.thing << ": \""
                << shown(text.english) << "\" -> \"" << shown(text.german) << "\"";
        }
    }
}

TEST(GermanTerms, EveryTermIsUsedInTheHelp) {
    // A term the help never uses would mean it calls the thing something else.
    const std::vector<GermanText> texts = germanTexts();
    for (const Term& term : kTerms) {
        const QRegularExpression german = pattern(term.german);
        bool found = false;
        for (const GermanText& text : texts) found = found || (text.english.isEmpty() && german.match(text.german).hasMatch());
        EXPECT_TRUE(found) << term.thing;
    }
}

}  // namespace
