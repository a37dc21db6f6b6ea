/*
 * Checks that texts shown to the player go through the translator in place and fall back to
 * English when there is none, when it has no answer, or when its answer asks for other printf
 * arguments. The translator is global state shared by the tests, so each one that sets it must
 * leave it null for the next. Small fake translators give fixed answers, and the results are read
 * back as status lines, messages, formats and numbers.
 */
#include "core/text/FormatConversions.h"
#include "game/GameSession.h"
#include "core/text/Localised.h"
#include "game/StatusText.h"
#include "game/Strings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A translator of fixed answers; anything else stays English.
class TableTranslator : public Translator {
public:
    explicit TableTranslator(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {}
    std::string translate(std::string_view context, std::string_view english) const override {
        // Keys join context and English with a bar, as in "Status|Level %d", so the same English
        // in another context is not found.
        const auto it = answers_.find(std::string(context) + "|" + std::string(english));
        return it == answers_.end() ? std::string(english) : it->second;
    }

private:
    std::map<std::string, std::string> answers_;
};

// Puts a translator in place for one test and takes it away again.
struct TranslatorInPlace {
    // Only the address is handed over, so the translator must outlive this guard. The tests
    // declare the translator first, which destroys it last.
    explicit TranslatorInPlace(const Translator& t) { setTranslator(&t); }
    ~TranslatorInPlace() { setTranslator(nullptr); }
};

// Each conversion found is written back followed by one space, and "%%" counts as one. In "68%
// less" the "% le" could pass for a printf conversion with a space flag, so that row expects
// nothing.
TEST(FormatConversions, FindsPrintfConversionsAndQtMarkersButNotPlainPercents) {
    const struct {
        const char* text;
        const char* conversions;
    } cases[] = {
        {"Level %d, Moves=%ld", "%d %ld "},
        {"Level %2d - %5d", "%2d %5d "},
        {"Sorry, previous best was %lu moves less!", "%lu "},
        {"Level files (%1 %2)", "%1 %2 "},
        {"100%% sure %s", "%% %s "},
        {"Nuclear: 6,238 million (49%)\nabout 68% less", ""},
        {"no conversion", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(formatConversions(c.text), c.conversions) << c.text;
}

TEST(Localised, WithoutTranslatorEveryTextIsTheEnglish) {
    EXPECT_EQ(localised("Status", "Level %d"), "Level %d");
    EXPECT_EQ(loadMessage(MSG_NO_DATA_FILE, 50), "Data file SCRUBBIX.DAT not found!");
    GameSession session;
    session.level = 2;
    // Levels count from zero in the session and from one on screen, so 2 shows as Level 3.
    session.moves = 17;
    setMovesStatus(session);
    EXPECT_STREQ(session.statusText.data(), "Level 3, Moves=17");
}

TEST(Localised, StatusVerdictsAndTablesGoThroughTheTranslator) {
    const TableTranslator german({{"Status|Level %d, Moves=%ld", "Level %d, Züge=%ld"},
                                  {"Messages|Initialization failed.", "Initialisierung fehlgeschlagen."}});
    const TranslatorInPlace inPlace(german);
    GameSession session;
    session.level = 2;
    session.moves = 17;
    setMovesStatus(session);
    EXPECT_STREQ(session.statusText.data(), "Level 3, Züge=17");
    EXPECT_EQ(loadMessage(MSG_INIT_FAILED, 50), "Initialisierung fehlgeschlagen.");
}

// The status made at every move looks its format up once, and again after each new translator.
TEST(Localised, TheMovesStatusFollowsEachNewTranslator) {
    GameSession session;
    session.moves = 1;
    const TableTranslator german(std::map<std::string, std::string>{{"Status|Level %d, Moves=%ld", "Level %d, Züge=%ld"}});
    const char* const shown[] = {"Level 1, Moves=1", "Level 1, Züge=1", "Level 1, Moves=1"};
    // English, German, English again: a format kept from the round before would show the wrong
    // language in round 1 or 2. The last round leaves no translator in place, so no guard is
    // needed.
    for (int i = 0; i < 3; ++i) {
        setTranslator(i == 1 ? &german : nullptr);
        setMovesStatus(session);
        EXPECT_STREQ(session.statusText.data(), shown[i]);
        setMovesStatus(session);
        EXPECT_STREQ(session.statusText.data(), shown[i]) << "the same at the next move";
    }
}

// The second answer has the right kind of conversion but one too many: "%d %d" would read an
// argument nobody passed.
TEST(Localised, AFormatWhoseTranslationAsksForOtherArgumentsStaysEnglish) {
    // %s would read the move count as a pointer; the English is used instead.
    const TableTranslator broken({{"Status|Level %d, Moves=%ld", "Level %s, Züge=%ld"},
                                  {"Status|Level %d", "Level %d %d"}});
    const TranslatorInPlace inPlace(broken);
    EXPECT_EQ(localisedFormat("Status", "Level %d, Moves=%ld"), "Level %d, Moves=%ld");
    EXPECT_EQ(localisedFormat("Status", "Level %d"), "Level %d");
}

// A translator with one and other forms by count, and digits grouped by dots.
class CountingTranslator : public Translator {
public:
    std::string translate(std::string_view, std::string_view english) const override { return std::string(english); }
    std::string translateCounted(std::string_view, std::string_view english, long count) const override {
        // Only exactly one takes the singular, so 0 gives "0 weitere".
        if (english == "%lu more") return count == 1 ? "%lu weiteres" : "%lu weitere";
        if (english == "%lu left") return "%s übrig";
        return std::string(english);
    }
    std::string number(long long n) const override { return n >= 1000 ? "1.234" : std::to_string(n); }
};

TEST(Localised, ACountPicksItsFormAndANumberIsWrittenTheLanguagesWay) {
    const CountingTranslator german;
    const TranslatorInPlace inPlace(german);
    const struct {
        const char* english;
        long count;
        const char* shown;
    } cases[] = {
        {"%lu more", 1, "1 weiteres"},
        {"%lu more", 2, "2 weitere"},
        {"%lu more", 0, "0 weitere"},
        {"%lu left", 3, "3 left"},  // a form that asks for other arguments stays English
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatted(localisedFormat("Ctx", c.english, nullptr, c.count), static_cast<unsigned long>(c.count)),
                  c.shown)
            << c.english << " " << c.count;
    EXPECT_EQ(localisedNumber(1234), "1.234");
    // Cleared before the guard ends, to see the plain digits and the uncounted English return. The
    // guard then only sets null again.
    setTranslator(nullptr);
    EXPECT_EQ(localisedNumber(1234), "1234");
    EXPECT_EQ(localisedFormat("Ctx", "%lu more", nullptr, 1), "%lu more");
}

TEST(Localised, AnEnglishTextTheBufferCutsStaysTheCutEnglish) {
    const TableTranslator german(std::map<std::string, std::string>{
        {"Messages|Initialization failed.", "Initialisierung fehlgeschlagen."}});
    const TranslatorInPlace inPlace(german);
    // The size includes the terminator: 10 leaves nine letters, "Initializ". The English needs 22
    // and a terminator, so 23 below is the smallest size that holds it whole, and the 31
    // characters of German then come back uncut.
    EXPECT_EQ(loadMessage(MSG_INIT_FAILED, 10), "Initializ");
    // A whole English text shows whole in the player's language, even where that is longer.
    EXPECT_EQ(loadMessage(MSG_INIT_FAILED, 23), "Initialisierung fehlgeschlagen.");
}

}  // namespace
