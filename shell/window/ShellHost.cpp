/*
 * Carries out what the game rules ask of the desktop by passing each call on to the main window,
 * its client, the speaker, the message sink or a dialog function. The session is the shared state:
 * the rules change it first, then call here, and the title and board size are worked out from it
 * at that moment. Dialogs and message boxes take the window's client as owner, except where the
 * caller names another.
 */
#include "shell/window/ShellHost.h"

#include "game/GameSession.h"
#include "game/LevelComplete.h"
#include "game/StatusBar.h"
#include "game/StatusText.h"
#include "game/Strings.h"
#include "shell/window/MainWindow.h"
#include "shell/window/MessageBoxes.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/textlevel/CollectionListDialog.h"
#include "shell/textlevel/OpenLevelDialog.h"
#include "shell/view/BoardView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QStringDecoder>

#include <algorithm>

#include <cstring>

namespace {

constexpr std::size_t kNameBufferSize = 60;
constexpr std::size_t kSeparatorBufferSize = 4;

}  // namespace

namespace {

// A string that cannot be loaded counts as empty, so the title is still formed without that part.
QString titlePrefix() {
    return QString::fromStdString(loadString(STR_PROGRAM_NAME, kNameBufferSize).value_or("")) +
           QString::fromStdString(loadString(STR_TITLE_SEPARATOR, kSeparatorBufferSize).value_or(""));
}

// Made in one string of its final size: the title changes at every move.
QString joinedTitle(const QString& prefix, std::string_view status, const QString& untitled) {
    if (status.empty()) return prefix + untitled;
    // UTF-16 never takes more code units than UTF-8 takes bytes.
    QString title(prefix.size() + static_cast<qsizetype>(status.size()), Qt::Uninitialized);
    // The string is made for the longest case and cut afterwards. With a prefix of 11 units and
    // the status "é1", 3 bytes in UTF-8, 14 units are reserved, the decoder writes 2 and the title
    // is cut to 13.
    std::copy(prefix.cbegin(), prefix.cend(), title.begin());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = utf8.appendToBuffer(title.data() + prefix.size(), QByteArrayView(status.data(), static_cast<qsizetype>(status.size())));
    title.truncate(end - title.constData());
    return title;
}

}  // namespace

QString titleText(std::string_view status, const QString& untitled) { return joinedTitle(titlePrefix(), status, untitled); }

// The references are kept, so what they name must outlive the host. The prefix is loaded once
// here, while titleText loads it anew at each call.
ShellHost::ShellHost(GameSession& session, MainWindow& window, Speaker& speaker, QtMessageSink& messages,
                     HelpManager& help, const std::string& untitledText)
    : session_(session),
      window_(window),
      speaker_(speaker),
      messages_(messages),
      help_(help),
      untitled_(QString::fromStdString(untitledText)),
      titlePrefix_(titlePrefix()) {}

void ShellHost::updateTitle() {
    window_.setTitle(joinedTitle(titlePrefix_, statusText(session_), untitled_));
    refreshStatusBar();
    window_.client()->announceState();
    // Comes last, so the listener finds title and status bar already up to date. Calling an empty
    // std::function would throw, hence the test.
    if (positionListener_) positionListener_();
}

void ShellHost::refreshStatusBar() { window_.refreshStatusTexts(); }

void ShellHost::fitWindowToBoard(std::int16_t tileSize) {
    const Board& board = session_.board;
    // The last row and column are indices and the window wants counts: a lastRow of 9 makes 10
    // rows.
    window_.fitWindowToBoard(tileSize, board.lastRow + 1, board.lastCol + 1);
}

void ShellHost::invalidateSquare(std::int16_t row, std::int16_t col) {
    window_.client()->invalidateSquare(row, col);
    // The figure's square is marked after every step: where the board scrolls, follow it.
    if (row == session_.playerRow && col == session_.playerCol) window_.keepSquareInSight(row, col);
}

// update() only schedules a repaint, so several calls before the next one cost a single painting.
void ShellHost::invalidateBoard() { window_.client()->update(); }

// The solved board is on screen before the write and the tune hold the window, the record on disk
// before the tune, and a record the disk refused is told once the dialog has gone.
void ShellHost::runLevelCompleteDialog() {
    // Sent directly, the request makes Qt paint the waiting changes now; left to the event loop,
    // they would wait until the dialog runs.
    QEvent paintPending(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &paintPending);
    const LevelCompleteTexts texts = completeLevel(session_, speaker_);
    ::runLevelCompleteDialog(window_.client(), session_, texts);
    // The checks are independent, so one completed level can bring several boxes, one after the
    // other.
    if (texts.storeError != 0)
        messages_.showMessageWithReason(MessageOwner::client, MSG_SCORE_NOT_STORED, scoreNotStoredReason(texts.storeError), true);
    if (!texts.recordError.empty())
        messages_.showMessageWithReason(MessageOwner::client, MSG_SCORE_NOT_STORED, texts.recordError, true);
    if (!texts.solutionError.empty())
        messages_.showMessageWithReason(MessageOwner::client, MSG_SOLUTION_NOT_KEPT, texts.solutionError, true);
    if (texts.recordsInMemoryOnly) {
        messages_.showMessageWithReason(MessageOwner::client, MSG_RECORDS_IN_MEMORY,
                                        QCoreApplication::translate("ShellHost", "$HOME and $XDG_DATA_HOME name no folder of the user").toStdString(), true);
    }
}

void ShellHost::tellMove(const MoveReport& report) {
    // Words only for a listener: a move without one allocates nothing.
    if (QAccessible::isActive()) window_.client()->tell(QString::fromStdString(moveWords(report)));
}

// The leading :: is needed: inside the class the member of the same name hides the free function.
int ShellHost::runSelectLevelDialog() { return ::runSelectLevelDialog(window_.client(), session_); }

void ShellHost::DosBeep(std::uint32_t frequency, std::uint32_t ms) { speaker_.DosBeep(frequency, ms); }

void ShellHost::DosSleep(std::uint32_t ms) { speaker_.DosSleep(ms); }

FileDialogResult ShellHost::runOpenFileDialog(const FileDialogSetup& setup) {
    return runOpenLevelDialog(window_.client(), setup, help_);
}

// A number without a text in the message table brings the alarm alone, even when `alarm` is false,
// and no box.
void ShellHost::showMessage(MessageOwner owner, int number, bool alarm) { messages_.showMessage(owner, number, alarm); }

void ShellHost::showText(MessageOwner owner, const std::string& text, bool alarm) { messages_.showText(owner, text, alarm); }

std::optional<std::size_t> ShellHost::runCollectionDialog(const LevelCollection& collection, const std::string& fileName) {
    return runCollectionListDialog(window_.client(), collection, fileName);
}
