#include "shell/lang/LanguageChoice.h"
#include "shell/lang/LanguageSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(LanguageChoice, TheDesktopLanguageFollowsGettextsOrder) {
    const struct {
        std::map<std::string, std::string> environment;
        const char* language;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT"}}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
        {{{"LANGUAGE", "fr:de:en"}}, "de"},
        {{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE@euro"}}, "de"},
        {{{"LANG", "deu"}}, "en"},
        {{{"LANG", "de@euro"}}, "de"},
        // The first one set decides, even when the game does not speak its language.
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "C"}, {"LANG", "de_DE.UTF-8"}}, "en"},
    };
    for (const auto& c : cases) {
        const auto getenv = [&c](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(desktopLanguage(getenv), c.language) << shown;
    }
}

TEST(LanguageChoice, TheCommandLineWinsOverTheOptionsChoiceOverTheDesktop) {
    EXPECT_EQ(chooseLanguage("", "", "de"), "de");
    EXPECT_EQ(chooseLanguage("", "en", "de"), "en");
    EXPECT_EQ(chooseLanguage("de", "en", "en"), "de");
    EXPECT_EQ(chooseLanguage("en", "de", "de"), "en");
    EXPECT_EQ(chooseLanguage("", "xx", "de"), "de");  // a choice from an edited file counts as none
}

TEST(LanguageChoice, TranslatedFilesTakeTheLanguageBeforeTheirEnding) {
    EXPECT_EQ(languageFileName("Scrubbix.HLP", "de"), "Scrubbix.de.HLP");
    EXPECT_EQ(languageFileName("Scrubbix.HLP", "en"), "Scrubbix.HLP");
    EXPECT_EQ(languageFileName("README", "de"), "README.de");
    EXPECT_EQ(translationFileName("de"), "scrubbix_de.qm");
}

}  // namespace
