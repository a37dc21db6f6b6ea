#pragma once

#include "core/text/Localised.h"

#include <QString>

// Texts through Qt's translation system (the .qm files installed with QTranslator), by context.
class QtTextTranslator : public Translator {
public:
    std::string translate(std::string_view context, std::string_view english) const override;
    std::string translateCounted(std::string_view context, std::string_view english, long count) const override;
    std::string number(long long number) const override;
};

// A table text for the screen: the translation of `english` in `context`, or the English.
QString shownText(const char* context, const char* english);
