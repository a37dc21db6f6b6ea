#pragma once

#include "shell/lang/QtTextTranslator.h"

#include <QLocale>
#include <QTranslator>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The run's language put in place before the first text is shown: the game's translation, found
// along the data search order, and Qt's own for its standard dialogs and buttons. English needs
// neither and installs nothing, so every text stays the tables' own. Numbers, sizes and dates
// follow the language in effect (QLocale's default) until the setup goes.
class LanguageSetup {
public:
    LanguageSetup(const std::string& code, const std::vector<std::filesystem::path>& order);
    ~LanguageSetup();
    LanguageSetup(const LanguageSetup&) = delete;
    LanguageSetup& operator=(const LanguageSetup&) = delete;

    // The language in effect: English when the translation of the one asked for was not found.
    const std::string& code() const { return code_; }

private:
    QLocale desktopLocale_;
    std::string code_ = "en";
    QTranslator game_;
    QTranslator qt_;
    QtTextTranslator text_;
};

// "scrubbix_de.qm".
std::string translationFileName(std::string_view code);

// A data file's name in a language: "Scrubbix.de.HLP" for "Scrubbix.HLP"; English keeps the name.
std::string languageFileName(std::string_view name, std::string_view code);
