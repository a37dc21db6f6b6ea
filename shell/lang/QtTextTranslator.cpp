#include "shell/lang/QtTextTranslator.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

std::string QtTextTranslator::translate(std::string_view context, std::string_view english) const {
    const std::string contextText(context);
    const std::string source(english);
    const QString shown = QCoreApplication::translate(contextText.c_str(), source.c_str());
    return shown.toStdString();
}

std::string QtTextTranslator::translateCounted(std::string_view context, std::string_view english, long count) const {
    const std::string contextText(context);
    const std::string source(english);
    const int n = static_cast<int>(std::min<long>(count, std::numeric_limits<int>::max()));
    return QCoreApplication::translate(contextText.c_str(), source.c_str(), nullptr, n).toStdString();
}

std::string QtTextTranslator::number(long long number) const { return QLocale().toString(number).toStdString(); }

QString shownText(const char* context, const char* english) {
    return QString::fromStdString(localised(context, english));
}
