#include "ModalDriver.h"

#include "game/EnvironmentalFacts.h"
#include "game/GameSession.h"
#include "game/LevelComplete.h"
#include "shell/dialogs/Dialogs.h"
#include "tests/support/RecordingSpeaker.h"
#include "tests/support/ScoreFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

constexpr int ID_NEXT_LEVEL = 203;
constexpr int ID_RESTART_LEVEL = 2;

class LevelCompleteDialogTest : public testing::Test {
protected:
    LevelCompleteDialogTest() {
        session.scoreFile = scores.file();
        session.tunes.recordTune.steps = {{.frequency = 880, .duration = 120}};
        session.tunes.noRecordTune.steps = {{.frequency = 220, .duration = 300}};
    }
    QString text(TemplateDialog& d, int id) { return d.controlAs<QLabel>(id)->text(); }
    // A completion as the window makes it: the record and the tune first, then the dialog.
    int complete(const std::function<void(TemplateDialog&)>& operate) {
        const LevelCompleteTexts texts = completeLevel(session, speaker);
        return whileOpen([&] { return runLevelCompleteDialog(nullptr, session, texts); }, operate);
    }
    static void press(TemplateDialog& d, int id) { QTest::mouseClick(d.controlAs<QPushButton>(id), Qt::LeftButton); }

    ScoreFixture scores;
    GameSession session;
    RecordingSpeaker speaker;
};

TEST_F(LevelCompleteDialogTest, ShowsMovesBestVerdictAndFactForEveryOutcome) {
    struct Case {
        std::uint16_t best;
        std::int32_t moves;
        const char* bestShown;
        const char* verdict;
        std::uint16_t stored;
        const char* tone;
    };
    const std::vector<Case> cases = {
        {0, 25, "***", "First time to complete this level!", 25, "beep 880 120"},
        {40, 45, "40", "Sorry, previous best was 5 moves less!", 40, "beep 220 300"},
        {40, 31, "40", "New Best Score!", 31, "beep 880 120"},
        {40, 40, "40", "You tied your previous best score!", 40, "beep 220 300"},
    };
    session.level = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        scores.setWord(12, c.best);
        session.moves = c.moves;
        session.randomState = 1;  // draws fact 3
        speaker.calls.clear();
        bool shownWhilePlaying = true;
        speaker.onBeep = [&] { shownWhilePlaying = QApplication::activeModalWidget() != nullptr; };
        complete([&](TemplateDialog& d) {
            EXPECT_EQ(text(d, 208), QString::number(c.moves));
            EXPECT_EQ(text(d, 210), c.bestShown) << "the best from before this completion";
            // A screen reader reads each number with its caption, as one label.
            EXPECT_EQ(d.control(207)->accessibleName(), "Total Moves: " + QString::number(c.moves));
            EXPECT_EQ(d.control(210)->accessibleName(), QString("Best this level: ") + c.bestShown);
            EXPECT_EQ(text(d, 211), c.verdict);
            EXPECT_EQ(d.controlAs<QPlainTextEdit>(204)->toPlainText().toStdString(), environmentalFacts[3]);
            press(d, ID_RESTART_LEVEL);
        });
        EXPECT_EQ(speaker.calls, std::vector<std::string>{c.tone});
        EXPECT_FALSE(shownWhilePlaying) << "the tune ends before the dialog shows";
        EXPECT_EQ(scores.word(12), c.stored);
    }
}

TEST_F(LevelCompleteDialogTest, TheVerdictIsRedAndTheFactScrollsInItsGroupBox) {
    complete([&](TemplateDialog& d) {
        EXPECT_EQ(d.controlAs<QLabel>(211)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        auto* fact = d.controlAs<QPlainTextEdit>(204);
        EXPECT_TRUE(fact->isReadOnly());
        EXPECT_EQ(fact->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(fact->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QWidget* box = d.control(206);
        EXPECT_TRUE(box->geometry().contains(fact->geometry()));
        // The frame lies beneath the text, so clicks reach the text.
        EXPECT_EQ(d.childAt(fact->geometry().center()), fact->viewport());
        EXPECT_TRUE(d.controlAs<QPushButton>(ID_NEXT_LEVEL)->isDefault());
        EXPECT_FALSE(d.controlAs<QPushButton>(ID_RESTART_LEVEL)->isDefault());
        press(d, ID_RESTART_LEVEL);
    });
}

TEST_F(LevelCompleteDialogTest, LargeNumbersAreShownWhole) {
    scores.setWord(0, 65000);
    session.moves = 1234567;
    complete([&](TemplateDialog& d) {
        for (const int id : {208, 210}) {
            auto* label = d.controlAs<QLabel>(id);
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        }
        EXPECT_EQ(text(d, 208), "1234567");
        EXPECT_EQ(text(d, 211), "Sorry, previous best was 1169567 moves less!");
        press(d, ID_RESTART_LEVEL);
    });
}

TEST_F(LevelCompleteDialogTest, NextLevelAdvancesButNotBeyondTheLastLevel) {
    for (const auto& [from, to] : std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0, 1}, {48, 49}, {49, 49}}) {
        SCOPED_TRACE(from);
        session.level = from;
        EXPECT_EQ(complete([](TemplateDialog& d) { press(d, ID_NEXT_LEVEL); }), 0);
        EXPECT_EQ(session.level, to);
    }
}

// Enter presses Next Level wherever the focus is, the fact's text included.
TEST_F(LevelCompleteDialogTest, EnterGoesOnToTheNextLevel) {
    for (const int focus : {ID_NEXT_LEVEL, ID_RESTART_LEVEL, 204}) {
        SCOPED_TRACE(focus);
        session.level = 3;
        EXPECT_EQ(complete([focus](TemplateDialog& d) {
                      d.control(focus)->setFocus();
                      QTest::keyClick(d.control(focus), Qt::Key_Return);
                  }),
                  0);
        EXPECT_EQ(session.level, 4);
    }
}

TEST_F(LevelCompleteDialogTest, RestartEscapeAndCloseLeaveTheLevelButKeepTheScore) {
    const std::vector<std::pair<std::string, std::function<void(TemplateDialog&)>>> ways = {
        {"Restart Level", [](TemplateDialog& d) { press(d, ID_RESTART_LEVEL); }},
        {"Escape", [](TemplateDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close", [](TemplateDialog& d) { d.close(); }},
    };
    std::uint16_t level = 20;
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        session.level = ++level;
        session.moves = 77;
        EXPECT_EQ(complete(leave), 1);
        EXPECT_EQ(session.level, level);
        EXPECT_EQ(scores.word(level), 77);
    }
}

TEST_F(LevelCompleteDialogTest, TheHighScoresShowANewBestOfTheSameRun) {
    session.level = 2;
    scores.setWord(2, 90);
    session.moves = 64;
    complete([](TemplateDialog& d) { press(d, ID_NEXT_LEVEL); });
    whileOpenVoid([&] { runHighScoresDialog(nullptr, session.scoreFile); }, [](TemplateDialog& d) {
        EXPECT_EQ(d.controlAs<QListWidget>(501)->item(2)->text(), "Level  3 -    64");
        QTest::keyClick(&d, Qt::Key_Return);
    });
}

}  // namespace
