#include "shell/dialogs/MnemonicText.h"

QString mnemonicText(const char* text) {
    QString out;
    for (const QChar c : QString::fromUtf8(text)) {
        if (c == u'~') out += u'&';
        else if (c == u'&') out += QStringLiteral("&&");
        else out += c;
    }
    return out;
}
