#include "ModalDriver.h"

#include "shell/dialogs/Dialogs.h"
#include "tests/support/ScoreFixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <span>

namespace {

QStringList linesShown(ScoreFile& file, std::span<const std::uint32_t> pushes = {}) {
    QStringList lines;
    whileOpenVoid([&] { runHighScoresDialog(nullptr, file, pushes); }, [&](TemplateDialog& d) {
        auto* list = d.controlAs<QListWidget>(501);
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        QTest::mouseClick(d.controlAs<QPushButton>(DID_OK), Qt::LeftButton);
    });
    return lines;
}

TEST(HighScoresDialog, AFreshFileListsFiftyLevelsNotCompleted) {
    ScoreFixture scores;
    const QStringList lines = linesShown(scores.file());
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines.front(), "Level  1 - Not completed");
    EXPECT_EQ(lines[9], "Level 10 - Not completed");
    EXPECT_EQ(lines.back(), "Level 50 - Not completed");
}

// Read aloud, a score says what it counts.
TEST(HighScoresDialog, AScreenReaderHearsMoves) {
    ScoreFixture scores;
    scores.setWord(8, 123);
    QStringList read;
    whileOpenVoid([&] { runHighScoresDialog(nullptr, scores.file()); }, [&](TemplateDialog& d) {
        auto* list = d.controlAs<QListWidget>(501);
        for (int i : {0, 8}) read << list->item(i)->data(Qt::AccessibleTextRole).toString();
        QTest::mouseClick(d.controlAs<QPushButton>(DID_OK), Qt::LeftButton);
    });
    EXPECT_EQ(read, QStringList({"", "Level 9: 123 moves"}));
}

TEST(HighScoresDialog, ScoresAreRightAlignedInFiveColumns) {
    ScoreFixture scores;
    scores.setWord(0, 7);
    scores.setWord(8, 123);
    scores.setWord(11, 12345);
    scores.setWord(49, 65535);
    const QStringList lines = linesShown(scores.file());
    EXPECT_EQ(lines[0], "Level  1 -     7");
    EXPECT_EQ(lines[1], "Level  2 - Not completed");
    EXPECT_EQ(lines[8], "Level  9 -   123");
    EXPECT_EQ(lines[11], "Level 12 - 12345");
    EXPECT_EQ(lines[49], "Level 50 - 65535");
}

// The fewest pushes stand beside the best score where a kept solution tells them; a level the score
// file calls not completed stays so.
TEST(HighScoresDialog, ShowsTheFewestPushesWhereKnown) {
    ScoreFixture scores;
    scores.setWord(0, 7);
    scores.setWord(2, 123);
    std::array<std::uint32_t, 50> pushes{};
    pushes[0] = 3;
    pushes[1] = 9;
    const QStringList lines = linesShown(scores.file(), pushes);
    EXPECT_EQ(lines[0], "Level  1 -     7, 3 pushes");
    EXPECT_EQ(lines[1], "Level  2 - Not completed");
    EXPECT_EQ(lines[2], "Level  3 -   123");
}

TEST(HighScoresDialog, AShortFileShowsTheMissingLevelsAsNotCompleted) {
    ScoreFile file{std::tmpfile()};
    const unsigned char threeWords[] = {5, 0, 0, 1, 9};  // the last word is cut short
    std::fwrite(threeWords, 1, sizeof threeWords, file.stream);
    const QStringList lines = linesShown(file);
    closeScoreFile(file);
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines[0], "Level  1 -     5");
    EXPECT_EQ(lines[1], "Level  2 -   256");
    EXPECT_EQ(lines[2], "Level  3 - Not completed");
}

TEST(HighScoresDialog, ColumnsLineUpInAFixedPitchFontAndEnterCloses) {
    ScoreFixture scores;
    whileOpenVoid([&] { runHighScoresDialog(nullptr, scores.file()); }, [](TemplateDialog& d) {
        auto* list = d.controlAs<QListWidget>(501);
        const QFontMetrics metrics(list->font());
        EXPECT_EQ(metrics.horizontalAdvance("Level  1 -     7"), metrics.horizontalAdvance("Level 50 - 65535"));
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the longest line fits";
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_TRUE(d.controlAs<QPushButton>(DID_OK)->isDefault());
        QTest::keyClick(&d, Qt::Key_Enter);
    });
}

}  // namespace
