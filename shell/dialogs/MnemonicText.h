#pragma once

#include <QString>

// A resource text with "~" before its mnemonic letter, as Qt writes it ("&"; a literal "&" doubled).
QString mnemonicText(const char* text);
QString mnemonicText(const QString& text);
