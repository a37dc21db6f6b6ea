#include "shell/dialogs/MnemonicText.h"

QString mnemonicText(const char* text) { return mnemonicText(QString::fromUtf8(text)); }

QString mnemonicText(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'~') out += u'&';
        else if (c == u'&') out += QStringLiteral("&&");
        else out += c;
    }
    return out;
}
