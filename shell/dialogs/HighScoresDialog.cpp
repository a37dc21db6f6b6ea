#include "shell/dialogs/Dialogs.h"

#include "game/GameSession.h"
#include "formats/ScoreFile.h"
#include "shell/dialogs/TemplateDialog.h"
#include "shell/lang/QtTextTranslator.h"

#include "core/text/Localised.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QStyle>

#include <cstdio>

namespace {

constexpr ControlTemplate kControls[] = {
    {.id = 501, .kind = ControlKind::listBox, .x = 6, .y = 6, .cx = 125, .cy = 115, .style = CS_TABSTOP},
    {.id = DID_OK, .kind = ControlKind::pushButton, .text = "~OK", .x = 139, .y = 59, .cx = 40, .cy = 14,
     .style = CS_TABSTOP | CS_DEFAULT},
};

constexpr DialogTemplate kTemplate{
    .id = 500, .title = "Scrubbix High Scores", .cx = 187, .cy = 125, .controls = kControls};

constexpr int kItemPadding = 4;  // room a style may keep beside an item's text
constexpr int kSmallestPointSize = 6;

// The widest pushes a line is measured with.
constexpr std::uint32_t kWidestPushes = 99999;

QString scoreLine(int level, std::uint16_t best, std::uint32_t pushes = 0) {
    if (best != 0 && pushes != 0)
        return QString::fromStdString(formatted(localisedFormat("HighScores", "Level %2d - %5d, %lu pushes"), level,
                                                static_cast<int>(best), static_cast<unsigned long>(pushes)));
    if (best != 0)
        return QString::fromStdString(
            formatted(localisedFormat("HighScores", "Level %2d - %5d"), level, static_cast<int>(best)));
    return QString::fromStdString(formatted(localisedFormat("HighScores", "Level %2d - Not completed"), level));
}

// Fixed pitch, so the numbers line up in their columns; smaller than usual where the list's width
// would cut the longest line short.
QFont fittingFixedFont(const QListWidget& list, bool withPushes) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString longest = withPushes ? scoreLine(kLevelCount, 65535, kWidestPushes) : scoreLine(kLevelCount, 0);
    const int room = list.width() - 2 * list.frameWidth() -
                     list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) - 2 * kItemPadding;
    while (QFontMetrics(font).horizontalAdvance(longest) > room && font.pointSize() > kSmallestPointSize) {
        font.setPointSize(font.pointSize() - 1);
    }
    return font;
}

bool HighScoresDlgProc(TemplateDialog& dialog, const DialogEvent& event, ScoreFile& scoreFile,
                       std::span<const std::uint32_t> bestPushes) {
    switch (event.message) {
    case DialogMessage::initDialog: {
        auto* list = dialog.controlAs<QListWidget>(501);
        QStringList lines;
        bool withPushes = false;
        for (std::uint16_t level = 0; level < kLevelCount; ++level) {
            const std::uint16_t best = readBestScore(scoreFile, level);
            const std::uint32_t pushes = level < bestPushes.size() ? bestPushes[level] : 0;
            withPushes = withPushes || (best != 0 && pushes != 0);
            lines << scoreLine(level + 1, best, pushes);
        }
        list->setFont(fittingFixedFont(*list, withPushes));
        list->addItems(lines);
        // Read aloud, the number says what it counts; the column of figures shows it.
        for (std::uint16_t level = 0; level < kLevelCount; ++level) {
            const std::uint16_t best = readBestScore(scoreFile, level);
            if (best != 0)
                list->item(level)->setData(Qt::AccessibleTextRole,
                                           shownText("HighScores", "Level %1: %2 moves").arg(level + 1).arg(best));
        }
        return true;
    }
    case DialogMessage::control: return false;
    case DialogMessage::command:
        if (event.id != DID_OK) return false;
        dialog.dismiss(1);
        return true;
    }
    return false;
}

}  // namespace

void runHighScoresDialog(QWidget* owner, ScoreFile& scoreFile, std::span<const std::uint32_t> bestPushes) {
    TemplateDialog dialog(owner, kTemplate, [&scoreFile, bestPushes](TemplateDialog& d, const DialogEvent& e) {
        return HighScoresDlgProc(d, e, scoreFile, bestPushes);
    });
    dialog.run();
}
