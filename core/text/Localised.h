#pragma once

#include "core/text/SignedFormat.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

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
// Changes with every setTranslator(): a text kept from before is stale.
std::uint32_t translatorGeneration();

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

// A format from localisedFormat() filled in at the end of `out`, whose room is used again: a short
// text allocates nothing once `out` has held one as long.
template <typename... Args>
void appendFormatted(std::string& out, const std::string& format, Args... args) {
    if constexpr (sizeof...(Args) > 0 && ((std::is_integral_v<Args> && std::is_signed_v<Args>) && ...)) {
        const long long values[] = {static_cast<long long>(args)...};
        if (appendSignedFormat(out, format, values, sizeof...(Args))) return;
    }
    char buffer[160];
    const int size = std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
    if (size <= 0) return;
    if (static_cast<std::size_t>(size) < sizeof buffer) out.append(buffer, static_cast<std::size_t>(size));
    else out += formatted(format, args...);
}

// The same in place of what `out` held.
template <typename... Args>
void formatInto(std::string& out, const std::string& format, Args... args) {
    out.clear();
    appendFormatted(out, format, args...);
}

// A localised text kept while the translator stays, for texts made at every move: `make` (a call
// of localised() or localisedFormat(), where the translation tools find it) runs only after a
// change of translator.
class KeptText {
public:
    template <typename Make>
    const std::string& get(Make make) {
        if (generation_ != translatorGeneration()) {
            text_ = make();
            generation_ = translatorGeneration();
        }
        return text_;
    }

private:
    std::uint32_t generation_ = 0;  // none yet: generations start at 1
    std::string text_;
};
