#include "game/EnvironmentalFacts.h"
#include "game/GameSession.h"
#include "game/LevelComplete.h"
#include "game/LevelLoading.h"
#include "game/LevelSharing.h"
#include "core/text/Localised.h"
#include "game/StatusText.h"
#include "game/Strings.h"
#include "formats/CollectionFile.h"
#include "formats/XmlCollection.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"
#include "shell/window/MenuTable.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/lang/LanguageSetup.h"
#include "shell/lang/QtTextTranslator.h"
#include "tests/shell/dialogs/ModalDriver.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeTextLevelHost.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/ScoreFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/MenuAccessKeys.h"

#include <QAbstractButton>
#include <QLocale>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::vector<std::filesystem::path> kGameFolder{SCRUBBIX_GAME_DIR};

// Every text of the dialog has the room it needs: no label, group or button cuts its words. With
// SCRUBBIX_SHOTS set to a folder the dialog is saved there as a picture as well.
void expectNothingCut(TemplateDialog& dialog, const char* name) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty()) continue;
        for (const QString& line : label->text().split('\n'))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
                << name << ": \"" << line.toStdString() << "\"";
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const QString text = QString(button->text()).remove('&');
        EXPECT_LE(button->fontMetrics().horizontalAdvance(text) + 4, button->width()) << name << ": " << text.toStdString();
    }
    // A button widened for its words takes no room of another.
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(dialog.rect().contains(buttons[i]->geometry())) << name << ": " << buttons[i]->text().toStdString();
        for (qsizetype j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry()))
                << name << ": " << buttons[i]->text().toStdString() << " / " << buttons[j]->text().toStdString();
    }
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width()) << name;
    if (const char* folder = std::getenv("SCRUBBIX_SHOTS"))
        dialog.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

class GermanTexts : public testing::Test {
protected:
    LanguageSetup german{"de", kGameFolder};
    ScoreFixture scores;
    GameSession session;
};

TEST_F(GermanTexts, TheTranslationIsFoundInTheGameFolder) { EXPECT_EQ(german.code(), "de"); }

// Whatever the desktop's language (none in the tests), numbers are written in the game's.
TEST_F(GermanTexts, NumbersAreWrittenInTheGamesLanguage) {
    EXPECT_EQ(QString("%L1").arg(1100760), "1.100.760");
    {
        const LanguageSetup english{"en", kGameFolder};
        EXPECT_EQ(QString("%L1").arg(1100760), "1,100,760");
    }
    EXPECT_EQ(QString("%L1").arg(1100760), "1.100.760") << "German again once English is gone";
}

// German typography in the facts: a space before the per cent sign, an en dash in a range.
TEST_F(GermanTexts, TheFactsFollowGermanTypography) {
    for (std::size_t i = 0; i < std::size(environmentalFacts); ++i) {
        // A cited source keeps its title as published.
        const QString fact = QString::fromStdString(localised("Facts", environmentalFacts[i])).section(QStringLiteral("(Quelle:"), 0, 0);
        static const QRegularExpression tight(QStringLiteral("\\d%|\\d{4}-\\d{2,4}"));
        EXPECT_FALSE(fact.contains(tight)) << fact.toStdString();
    }
}

TEST_F(GermanTexts, MenusStatusAndMessagesAreGerman) {
    MainWindow window{session};
    QStringList bar;
    for (const QAction* menu : window.menuBar()->actions()) bar << menu->text();
    EXPECT_EQ(bar, QStringList({"&Spiel", "&Optionen", "&Hilfe"}));
    // The keys are the items' shortcuts, which the menu shows in the game's language.
    auto shown = [&window](std::uint16_t id) {
        const QAction* a = window.menuAction(id);
        const QString key = a->shortcut().toString(QKeySequence::NativeText);
        return key.isEmpty() ? a->text() : a->text() + '\t' + key;
    };
    EXPECT_EQ(shown(CMD_RESTART), "&Neu starten\tF2");
    EXPECT_EQ(window.menuAction(CMD_LANGUAGE_GERMAN)->text(), "&Deutsch");
    EXPECT_EQ(shown(CMD_HINT), "&Tipp\tStrg+H");
    EXPECT_EQ(shown(CMD_COPY_LEVEL), "&Level in dieser Stellung kopieren\tStrg+C");
    EXPECT_EQ(shown(CMD_SNAPSHOTS), "Schna&ppschüsse...\tStrg+Umschalt+S");
    EXPECT_EQ(window.menuAction(CMD_SOLVABILITY_WATCH)->text(), "&Lösbarkeit überwachen");
    for (QAction* top : window.menuBar()->actions()) expectDistinctAccessKeys(top->menu(), top->data().toInt() == CMD_GAME_MENU);
    session.level = 2;
    session.moves = 17;
    setMovesStatus(session);
    EXPECT_STREQ(session.statusText.data(), "Level 3, Züge=17");
    EXPECT_EQ(loadMessage(MSG_NO_DATA_FILE, 50), "Die Datendatei SCRUBBIX.DAT wurde nicht gefunden!");
    EXPECT_EQ(loadString(STR_HELP_TITLE, 40), "Scrubbix-Hilfe");
    EXPECT_EQ(collectionRefusal("/levels/a.xsb", parseCollection("").reason),
              "Die Leveldatei a.xsb kann nicht geöffnet werden: sie enthält kein Level.");
    // A level that cannot be played stays in the list with its reason; the file is refused only
    // when none can be played, with the reasons of the first few.
    const CollectionRead mixed = parseCollection("#####\n#@$.#\n#####\n\n#####\n# $.#\n#####\n");
    ASSERT_TRUE(mixed.collection);
    EXPECT_EQ(mixed.collection->levels[1].reason, "hat keine Figur");
    EXPECT_EQ(collectionRefusal("b.sok", parseCollection("#####\n# $.#\n#####\n").reason),
              "Die Leveldatei b.sok kann nicht geöffnet werden: Level 1 hat keine Figur.");
    EXPECT_EQ(collectionRefusal("c.sok", parseCollection("#####\n# $.#\n#####\n\n######\n#@$$.#\n######\n\n"
                                                         "#####\n#@x.#\n#####\n\n#####\n#@*.#\n#####\n")
                                             .reason),
              "Die Leveldatei c.sok kann nicht geöffnet werden: keines ihrer 4 Level ist spielbar: Level 1 hat "
              "keine Figur; Level 2 hat mehr Müllstücke (2) als Tonnen (1); Level 3 hat das Zeichen 'x', das für "
              "kein Feld steht, in Zeile 2 an Stelle 3; dazu 1 weiteres Level.");
    EXPECT_EQ(collectionRefusal("d.slc", parseXmlCollection("<x><LevelCollection><Level Width=\"0\"><L>#@$.#</L>"
                                                            "</Level></LevelCollection></x>")
                                             .reason),
              "Die Leveldatei d.slc kann nicht geöffnet werden: Level 1 hat als Width keine ganze Zahl über 0.");
}

TEST_F(GermanTexts, CountsTakeTheirPluralAndNumbersTheGermanWay) {
    const auto verdict = [](unsigned long more) {
        return formatted(localisedFormat("Verdicts", "Sorry, previous best was %lu moves less!", nullptr,
                                         static_cast<long>(more)),
                         more);
    };
    EXPECT_EQ(verdict(1), "Schade, dein Bestwert lag 1 Zug darunter!");
    EXPECT_EQ(verdict(2), "Schade, dein Bestwert lag 2 Züge darunter!");
    EXPECT_EQ(verdict(0), "Schade, dein Bestwert lag 0 Züge darunter!");
    const std::string noFigure = "#####\n# $.#\n#####\n\n";
    EXPECT_TRUE(collectionRefusal("e.sok", parseCollection(noFigure + noFigure + noFigure + noFigure + noFigure).reason)
                    .ends_with("; dazu 2 weitere Level."));
    // Whatever the desktop's language: the chosen one groups the digits ("1.100.760" in Germany,
    // "1 100 760" in Austria, never the English "1,100,760").
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(localisedNumber(1'100'760), localeOf("de").toString(1'100'760).toStdString());
    EXPECT_EQ(QLocale().toString(1'100'760), localeOf("de").toString(1'100'760));
    EXPECT_NE(localisedNumber(1'100'760), "1,100,760");
    EXPECT_EQ(QLocale().formattedDataSize(805), "805 Bytes");
}

TEST(EnglishTexts, CountsAndNumbersStayPlainWithoutALanguage) {
    const LanguageSetup english{"en", kGameFolder};
    EXPECT_EQ(formatted(localisedFormat("Verdicts", "Sorry, previous best was %lu moves less!", nullptr, 3), 3ul),
              "Sorry, previous best was 3 moves less!");
    EXPECT_EQ(localisedNumber(1'100'760), "1100760");
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

TEST_F(GermanTexts, PastedTextIsRefusedAndABuiltInLevelCopiedInGerman) {
    TempDir dir;
    const LevelDataFixture fixture =
        LevelDataFixture::fromDrawings(std::vector<std::string>(kLevelCount, "BXXXXXB\nXXM TCX\nBXXXXXB"));
    session.levelDataFile = fixture.file();
    session.records.setPath(dir.path() / "records");
    session.level = 4;
    FakeHost host{session};
    FakeTextLevelHost textHost;
    loadLevel(session, host);
    EXPECT_EQ(copiedLevel(session), "Title: Scrubbix-Level 5\n #####\n##@ $.#\n #####\n");
    pasteLevel(session, host, textHost, "Schau dir dieses Level an!");
    pasteLevel(session, host, textHost, "#####\n#@$$.#\n#####\n");
    EXPECT_EQ(textHost.texts,
              std::vector<std::string>({"Die Zwischenablage lässt sich nicht spielen: sie enthält kein Level.",
                                        "Die Zwischenablage lässt sich nicht spielen: Level 1 hat mehr "
                                        "Müllstücke (2) als Tonnen (1)."}));
}

TEST_F(GermanTexts, EveryDialogIsGermanAndCutsNothing) {
    session.scoreFile = scores.file();
    LevelCompleteTexts texts;
    texts.fact = localised("Facts", environmentalFacts[0]);
    texts.moves = "17";
    texts.best = "***";
    texts.message = localised("Verdicts", "First time to complete this level!");
    const struct {
        const char* name;
        const char* title;
        std::function<void()> open;
    } dialogs[] = {
        {"level-complete", "Geschafft!", [&] { runLevelCompleteDialog(nullptr, session, texts); }},
        {"level-complete-helped", "Geschafft!",
         [&] {
             LevelCompleteTexts helped = texts;
             helped.message = localised("Verdicts", kHelpedVerdict);
             runLevelCompleteDialog(nullptr, session, helped);
         }},
        {"select-level", "Level wählen", [&] { runSelectLevelDialog(nullptr, session); }},
        {"custom-size", "Eigene Feldgröße", [&] { runCustomSizeDialog(nullptr, session.settings); }},
        {"background-color", "Hintergrundfarbe wählen",
         [&] {
             std::uint16_t color = 0;
             runBackgroundColorDialog(nullptr, color);
         }},
        {"high-scores", "Scrubbix-Bestenliste", [&] { runHighScoresDialog(nullptr, session.scoreFile); }},
        {"product-info", "Scrubbix-Produktinformation", [&] { runProductInfoDialog(nullptr); }},
    };
    for (const auto& d : dialogs) {
        whileOpenVoid(d.open, [&d](TemplateDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), d.title);
            expectNothingCut(dialog, d.name);
            dialog.reject();
        });
    }
}

TEST(EnglishTexts, EnglishInstallsNothingAndEveryTableTextStaysItsOwn) {
    const LanguageSetup english{"en", kGameFolder};
    EXPECT_EQ(english.code(), "en");
    for (const MenuEntry& e : mainMenu()) EXPECT_EQ(shownText("MenuEntry", e.text), QString::fromUtf8(e.text));
    for (std::string_view fact : environmentalFacts) EXPECT_EQ(localised("Facts", fact), fact);
    EXPECT_EQ(loadMessage(MSG_NO_DATA_FILE, 50), "Data file SCRUBBIX.DAT not found!");
    EXPECT_EQ(loadString(STR_HELP_TITLE, 40), "Scrubbix Help");
}

TEST(EnglishTexts, ALanguageWhoseTranslationIsMissingRunsInEnglish) {
    TempDir empty;
    const LanguageSetup missing{"de", {empty.path()}};
    EXPECT_EQ(missing.code(), "en");
    EXPECT_EQ(loadMessage(MSG_NO_DATA_FILE, 50), "Data file SCRUBBIX.DAT not found!");
}

TEST(EnglishTexts, EveryDialogCutsNothingInEnglishEither) {
    ScoreFixture scores;
    GameSession session;
    session.scoreFile = scores.file();
    whileOpenVoid([&] { runHighScoresDialog(nullptr, session.scoreFile); },
                  [](TemplateDialog& dialog) { expectNothingCut(dialog, "high-scores-en"); dialog.reject(); });
    whileOpenVoid([&] { runProductInfoDialog(nullptr); },
                  [](TemplateDialog& dialog) { expectNothingCut(dialog, "product-info-en"); dialog.reject(); });
}

}  // namespace
