#include "core/text/FormatConversions.h"
#include "tests/shell/lang/TsFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a translation must keep of its English text: conversions, mnemonic marks, key separators.
std::string keptMarks(const QString& text) {
    std::string marks = formatConversions(text.toStdString());
    for (const QChar c : text) {
        if (c == u'~' || c == u'\t' || c == u'&') marks += c.toLatin1();
    }
    return marks;
}

std::string shown(const TsKey& key) { return (key.first + " / \"" + key.second + "\"").toStdString(); }

class TranslationFile : public testing::TestWithParam<const char*> {
protected:
    TsFile extracted = readTsFile(QStringLiteral(SCRUBBIX_EXTRACTED_DIR "/extracted_%1.ts").arg(GetParam()));
    TsFile source = readTsFile(QStringLiteral(SCRUBBIX_TS_DIR "/scrubbix_%1.ts").arg(GetParam()));
};

TEST_P(TranslationFile, TranslatesEveryTextTheProgramShows) {
    ASSERT_TRUE(extracted.read) << extracted.error.toStdString();
    ASSERT_TRUE(source.read) << source.error.toStdString();
    // A table the extraction misses would pass unnoticed: each of them must be there.
    for (const char* context : {"MenuEntry", "ControlTemplate", "DialogTemplate", "Strings", "Messages", "Facts",
                                "Status", "Verdicts", "Board"}) {
        bool found = false;
        for (const auto& [key, message] : extracted.messages) found = found || key.first == QLatin1String(context);
        EXPECT_TRUE(found) << "no text extracted from " << context;
    }
    for (const auto& [key, message] : extracted.messages) {
        const auto it = source.messages.find(key);
        if (it == source.messages.end()) {
            ADD_FAILURE() << "no translation of " << shown(key);
            continue;
        }
        EXPECT_TRUE(it->second.finished) << "unfinished: " << shown(key);
        EXPECT_FALSE(it->second.translation.isEmpty()) << "empty: " << shown(key);
        EXPECT_EQ(keptMarks(it->second.translation), keptMarks(key.second)) << shown(key);
        // A text given a count offers a form for each count the language tells apart.
        EXPECT_EQ(it->second.forms.isEmpty(), !message.numerus) << shown(key);
        for (const QString& form : it->second.forms) {
            EXPECT_FALSE(form.isEmpty()) << "empty form: " << shown(key);
            EXPECT_EQ(keptMarks(form), keptMarks(key.second)) << shown(key);
        }
    }
}

TEST_P(TranslationFile, HoldsNoTextTheProgramNoLongerShows) {
    ASSERT_TRUE(extracted.read) << extracted.error.toStdString();
    ASSERT_TRUE(source.read) << source.error.toStdString();
    for (const auto& [key, message] : source.messages)
        EXPECT_TRUE(extracted.messages.contains(key)) << "left over: " << shown(key);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::Values("de"));

}  // namespace
