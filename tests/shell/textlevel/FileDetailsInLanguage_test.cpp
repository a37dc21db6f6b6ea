/*
 * Checks that the file dialog's size and date columns are written in the program's language. The
 * helper puts FileDetailsInLanguage over a real file system model, switches the default locale
 * while it reads one file's row, and returns both texts for comparison with what the locale itself
 * produces.
 */
#include "shell/textlevel/FileDetailsInLanguage.h"
#include "tests/support/TempDir.h"

#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The size and date of a file as the file dialog lists them, with `locale` as the program's default.
struct Details {
    QString size, date;
};

// The default locale belongs to the whole process, so it is saved first and put back before
// returning. The folder must hold just the one file, or the wait below never succeeds.
Details listed(const TempDir& dir, const QString& name, const QLocale& locale) {
    const QLocale before;
    QLocale::setDefault(locale);
    QFileSystemModel files;
    FileDetailsInLanguage details;
    details.setSourceModel(&files);
    const QModelIndex folder = files.setRootPath(QString::fromStdString(dir.path().string()));
    const QModelIndex file = files.index(QString::fromStdString(dir.file(name.toStdString())));
    // The model reads the folder on its own thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return files.rowCount(folder) == 1 && files.size(file) > 0; }, 30000));
    // The row is looked up through the proxy, where columns 1 and 3 are the size and the
    // modification date.
    const QModelIndex row = details.mapFromSource(file);
    Details shown{details.index(row.row(), 1, row.parent()).data().toString(),
                  details.index(row.row(), 3, row.parent()).data().toString()};
    QLocale::setDefault(before);
    return shown;
}

TEST(FileDetailsInLanguage, SizeAndDateFollowTheChosenLanguageNotTheDesktop) {
    TempDir dir;
    // About 1.05 MiB, so the text has a decimal sign, which differs between the two languages.
    dir.write("Big.xsb", std::string(1'100'760, '#'));
    QFile file(QString::fromStdString(dir.file("Big.xsb")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime when(QDate(2026, 1, 4), QTime(9, 30));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    const struct {
        QLocale locale;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany)}, {QLocale(QLocale::English, QLocale::UnitedStates)}};
    for (const auto& c : cases) {
        const Details shown = listed(dir, "Big.xsb", c.locale);
        EXPECT_EQ(shown.size, c.locale.formattedDataSize(1'100'760)) << c.locale.name().toStdString();
        EXPECT_EQ(shown.date, c.locale.toString(when, QLocale::ShortFormat)) << c.locale.name().toStdString();
    }
    // A literal text, because the loop takes its expected values from QLocale itself.
    EXPECT_EQ(listed(dir, "Big.xsb", QLocale(QLocale::German, QLocale::Germany)).date, "04.01.26 09:30");
}

}  // namespace
