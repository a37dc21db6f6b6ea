#include "shell/lang/QtTextTranslator.h"

#include <QCoreApplication>

std::string QtTextTranslator::translate(std::string_view context, std::string_view english) const {
    const std::string contextText(context);
    const std::string source(english);
    const QString shown = QCoreApplication::translate(contextText.c_str(), source.c_str());
    return shown.toStdString();
}

QString shownText(const char* context, const char* english) {
    return QString::fromStdString(localised(context, english));
}
