#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The languages the game speaks, English first: it is the tables' own and needs no translation.
struct Language {
    const char* code;  // as in LANGUAGE and the translation files' names: "de"
    const char* name;  // in the language itself, as the Options menu shows it
};

std::span<const Language> offeredLanguages();

// `code` when the game offers it, also given with a region or an encoding ("de_AT.UTF-8"); none
// for any other.
std::optional<std::string> offeredCode(std::string_view code);

// The desktop's language as gettext reads it: the first offered entry of LANGUAGE's list, else
// LC_ALL, LC_MESSAGES and LANG in that order, the first one set deciding. English for "C",
// "POSIX", a language the game lacks, or nothing set.
std::string desktopLanguage(const std::function<const char*(const char*)>& getenv);

// The language of a run: the command line's, else the player's Options choice, else the desktop's.
// An empty or unknown choice counts as not made.
std::string chooseLanguage(std::string_view option, std::string_view stored, const std::string& desktop);
