#include "shell/lang/LanguageChoice.h"

namespace {

constexpr Language kLanguages[] = {
    {.code = "en", .name = "English"},
    {.code = "de", .name = "Deutsch"},
};

}  // namespace

std::span<const Language> offeredLanguages() { return kLanguages; }

std::optional<std::string> offeredCode(std::string_view code) {
    const std::string_view language = code.substr(0, code.find_first_of("_.@"));
    for (const Language& l : kLanguages) {
        if (language == l.code) return std::string(l.code);
    }
    return std::nullopt;
}

std::string desktopLanguage(const std::function<const char*(const char*)>& getenv) {
    if (const char* list = getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (auto code = offeredCode(rest.substr(0, colon))) return *code;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value == nullptr || *value == '\0') continue;
        return offeredCode(value).value_or("en");
    }
    return "en";
}

std::string chooseLanguage(std::string_view option, std::string_view stored, const std::string& desktop) {
    if (auto code = offeredCode(option); code && !option.empty()) return *code;
    if (auto code = offeredCode(stored); code && !stored.empty()) return *code;
    return desktop;
}
