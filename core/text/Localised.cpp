#include "core/text/Localised.h"

#include "core/text/FormatConversions.h"

namespace {

const Translator* current = nullptr;
std::uint32_t generation = 1;

}  // namespace

void setTranslator(const Translator* translator) {
    current = translator;
    ++generation;
}

std::uint32_t translatorGeneration() { return generation; }

std::string localised(std::string_view context, std::string_view english) {
    return current ? current->translate(context, english) : std::string(english);
}

std::string localisedFormat(std::string_view context, std::string_view english) {
    std::string translated = localised(context, english);
    if (formatConversions(translated) != formatConversions(english)) return std::string(english);
    return translated;
}

std::string localisedFormat(std::string_view context, std::string_view english, const char* /*disambiguation*/,
                            long count) {
    std::string translated = current ? current->translateCounted(context, english, count) : std::string(english);
    if (formatConversions(translated) != formatConversions(english)) return std::string(english);
    return translated;
}

std::string localisedNumber(long long number) {
    return current ? current->number(number) : std::to_string(number);
}
