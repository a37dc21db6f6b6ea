#include "shell/lang/LanguageSetup.h"

#include "files/FileSearch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

LanguageSetup::LanguageSetup(const std::string& code, const std::vector<std::filesystem::path>& order) {
    if (code != "en") install(code, order);
    QLocale::setDefault(localeOf(code_));
}

void LanguageSetup::install(const std::string& code, const std::vector<std::filesystem::path>& order) {
    const auto path = findDataFile(order, translationFileName(code));
    if (!path || !game_.load(QString::fromStdString(path->string()))) return;
    code_ = code;
    QLocale::setDefault(QLocale(QString::fromStdString(code)));
    QCoreApplication::installTranslator(&game_);
    if (qt_.load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    setTranslator(&text_);
}

LanguageSetup::~LanguageSetup() {
    QLocale::setDefault(previousLocale_);
    if (code_ == "en") return;
    setTranslator(nullptr);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}

QLocale localeOf(std::string_view code) {
    // The desktop's own when it speaks that language, so that its country's ways stay.
    const QLocale desktop = QLocale::system();
    const QString asked = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
    if (QLocale::languageToCode(desktop.language()) == asked) return desktop;
    return QLocale(asked);
}

std::string translationFileName(std::string_view code) { return "scrubbix_" + std::string(code) + ".qm"; }

std::string languageFileName(std::string_view name, std::string_view code) {
    if (code == "en") return std::string(name);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::string(name) + "." + std::string(code);
    return std::string(name.substr(0, dot)) + "." + std::string(code) + std::string(name.substr(dot));
}
