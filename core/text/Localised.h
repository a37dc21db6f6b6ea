#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The player's language as the program sets it. The tables keep their English texts; each text
// is looked up by the name of its table (the context) and the English itself, which is what shows
// while no language is set.
class Translator {
public:
    virtual ~Translator() = default;
    // The translation of `english` in `context`; the English itself when there is none.
    virtual std::string translate(std::string_view context, std::string_view english) const = 0;
    // The form of the translation that fits `count` (German "1 Zug", "2 Züge"); the one form
    // where the language or the text has no others.
    virtual std::string translateCounted(std::string_view context, std::string_view english, long count) const {
        (void)count;
        return translate(context, english);
    }
    // `number` written as the language writes it ("1.100.760" in German); plain digits by default.
    virtual std::string number(long long number) const { return std::to_string(number); }
};

// The translator every later text goes through; nullptr goes back to English.
void setTranslator(const Translator* translator);

std::string localised(std::string_view context, std::string_view english);

// Marks a text of `context` for the translation files where it is handed on to be translated
// later: the English itself.
constexpr const char* translatable(const char* /*context*/, const char* english) { return english; }

// A printf format of `context`: its translation when that keeps the English conversions in order,
// else the English, so the arguments given for it always match.
std::string localisedFormat(std::string_view context, std::string_view english);

// The same for a format whose words depend on `count`, in the shape of Qt's translate() so that the
// translation files offer its plural forms; `disambiguation` is always nullptr.
std::string localisedFormat(std::string_view context, std::string_view english, const char* disambiguation,
                            long count);

// A count for the player's eyes, grouped as the chosen language groups digits.
std::string localisedNumber(long long number);

// A format from localisedFormat() filled in.
template <typename... Args>
std::string formatted(const std::string& format, Args... args) {
    const int size = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), args...);
    out.resize(static_cast<std::size_t>(size));
    return out;
}
