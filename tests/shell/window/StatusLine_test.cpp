#include "shell/window/StatusLine.h"

#include "game/StatusBar.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

StatusBarTexts counts(const char* moves, const char* pushes, const char* note = "") {
    return StatusBarTexts{.level = "Level 1", .moves = moves, .pushes = pushes, .best = "Best: none yet",
                          .note = note, .progress = ""};
}

// A line shown on its own, and the rectangles its paints were asked for.
struct ShownLine : QObject {
    StatusLine line;
    std::vector<QRect> paints;

    explicit ShownLine(const StatusBarTexts& texts, int width = 420) {
        line.setTexts(texts);
        line.resize(width, line.heightForWidth(width));
        line.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&line));
        QCoreApplication::processEvents();
        line.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) paints.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
        return false;
    }
    std::vector<QRect> paintsFor(const StatusBarTexts& texts) {
        paints.clear();
        line.setTexts(texts);
        QCoreApplication::processEvents();
        return paints;
    }
    // What the screen shows of the line.
    QImage shown() { return line.screen()->grabWindow(line.winId()).toImage(); }
};

qreal advance(const StatusLine& line, const QString& text) { return QFontMetricsF(line.font()).horizontalAdvance(text); }

// The parts three spaces apart, the note on its own lines: the text the player and a screen
// reader are given.
TEST(StatusLine, JoinsItsPartsAndPutsTheNoteBelow) {
    struct Case {
        StatusBarTexts texts;
        const char* joined;
    };
    const Case cases[] = {
        {counts("Moves: 0", "Pushes: 0"), "Level 1   Moves: 0   Pushes: 0   Best: none yet"},
        {counts("Moves: 3", "Pushes: 1", "Level copied"), "Level 1   Moves: 3   Pushes: 1   Best: none yet\nLevel copied"},
        {{.level = "a.sok, Level 2: Hall", .moves = "Moves: 1", .pushes = "Pushes: 0", .best = "Best: 9 moves",
          .note = "Hint: push\nthe piece up", .progress = "Solved 1 of 3"},
         "a.sok, Level 2: Hall   Moves: 1   Pushes: 0   Best: 9 moves   Solved 1 of 3\nHint: push\nthe piece up"},
        {{.level = "", .moves = "", .pushes = "", .best = "", .note = "No level", .progress = ""}, "\nNo level"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        StatusLine line;
        line.setTexts(c.texts);
        EXPECT_EQ(line.text().toStdString(), c.joined);
    }
}

// A move changes a count: only its digits that changed are painted again, and what the screen then
// shows is what a whole paint of the new texts shows. A count that gains a digit moves what
// follows it, and the line is painted again from there.
TEST(StatusLine, ANewCountPaintsOnlyTheDigitsThatChanged) {
    ShownLine s(counts("Moves: 12", "Pushes: 3"));
    const qreal digit = advance(s.line, QStringLiteral("0"));
    const qreal movesDigits = advance(s.line, QStringLiteral("Level 1   Moves: "));
    struct Step {
        const char* moves;
        const char* pushes;
        qreal from;  // where the changed digits start
        int digits;  // how many of them
    };
    const Step steps[] = {
        {"Moves: 13", "Pushes: 3", movesDigits + digit, 1},
        {"Moves: 20", "Pushes: 3", movesDigits, 2},
        {"Moves: 21", "Pushes: 4", -1, 0},  // both counts: two rectangles, one paint
    };
    for (const Step& step : steps) {
        const std::vector<QRect> paints = s.paintsFor(counts(step.moves, step.pushes));
        ASSERT_EQ(paints.size(), 1u) << step.moves;
        const QRect painted = paints.front();
        if (step.digits > 0) {
            EXPECT_NEAR(painted.left(), step.from, 3) << step.moves;
            EXPECT_LE(painted.width(), step.digits * digit + 4) << step.moves;
        } else {
            EXPECT_LT(painted.width(), s.line.width() / 2) << "moves and pushes with what lies between";
        }
        EXPECT_LE(painted.height(), s.line.height());
    }
    const QImage stepped = s.shown();
    ShownLine whole(counts("Moves: 21", "Pushes: 4"));
    EXPECT_EQ(stepped, whole.shown()) << "the digits painted alone look as the whole line painted";

    const std::vector<QRect> longer = s.paintsFor(counts("Moves: 100", "Pushes: 4"));
    ASSERT_EQ(longer.size(), 1u);
    EXPECT_EQ(longer.front(), s.line.rect()) << "the line again, its parts moved";
    if (const char* folder = std::getenv("SCRUBBIX_SHOTS")) s.shown().save(QString::fromLocal8Bit(folder) + "/status-line.png");
}

// The height is measured with the moves and pushes as wide as five digits: counts up to there
// never ask for a new measure; another note, level or best does.
TEST(StatusLine, CountsUpToFiveDigitsKeepTheMeasuredHeight) {
    StatusLine line;
    EXPECT_TRUE(line.setTexts(counts("Moves: 0", "Pushes: 0")));
    const int narrow = line.heightForWidth(QFontMetrics(line.font()).horizontalAdvance(QStringLiteral("Level 1   Moves: 888")));
    const int wide = line.heightForWidth(2000);
    for (const char* moves : {"Moves: 1", "Moves: 10", "Moves: 999", "Moves: 99999"}) {
        EXPECT_FALSE(line.setTexts(counts(moves, "Pushes: 12345"))) << moves;
        EXPECT_EQ(line.heightForWidth(2000), wide) << moves;
    }
    EXPECT_GT(narrow, wide) << "a narrow line wraps";
    EXPECT_TRUE(line.setTexts(counts("Moves: 123456", "Pushes: 12345"))) << "a sixth digit";
    EXPECT_TRUE(line.setTexts(counts("Moves: 123456", "Pushes: 12345", "Position saved")));
    EXPECT_GT(line.heightForWidth(2000), wide) << "the note's line";
    EXPECT_FALSE(line.setTexts(counts("Moves: 123456", "Pushes: 12345", "Position saved")));
}

}  // namespace

// Wrapped at every space the line is as wide as its widest word: that follows each new text, a
// count that gains digits and another font, however often the layouts asked before.
TEST(StatusLine, ItsNarrowestWidthFollowsTheTextsAndTheFont) {
    auto widestWord = [](const StatusLine& line) {
        int widest = 0;
        for (const QString& word : line.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widest = std::max(widest, QFontMetrics(line.font()).horizontalAdvance(word));
        return widest;
    };
    StatusLine line;
    const StatusBarTexts steps[] = {
        counts("Moves: 0", "Pushes: 0"),
        counts("Moves: 1234567890123", "Pushes: 0"),
        counts("Moves: 1", "Pushes: 0", "Unsolvable-looking-position"),
        {},
    };
    for (const StatusBarTexts& texts : steps) {
        line.setTexts(texts);
        EXPECT_EQ(line.minimumSizeHint().width(), widestWord(line)) << line.text().toStdString();
        EXPECT_EQ(line.minimumSizeHint().width(), widestWord(line));
    }
    line.setTexts(counts("Moves: 1", "Pushes: 0", "Unsolvable-looking-position"));
    const int before = line.minimumSizeHint().width();
    QFont larger = line.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    line.setFont(larger);
    EXPECT_EQ(line.minimumSizeHint().width(), widestWord(line));
    EXPECT_GT(line.minimumSizeHint().width(), before);
}
