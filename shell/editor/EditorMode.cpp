/*
 * Switches the main window between the game board and the level editor, and carries out the
 * editor's commands. face_ tells which of three states holds: playing, editing, or test-playing
 * the edited room. show() swaps the window's central widget and keeps the board in board_
 * meanwhile; the panel is built on first use and survives the swaps with its edits. mayDiscard()
 * asks before unsaved edits are given up, for instance when the window closes. Room generation
 * runs on a second thread and hands its result back to this object's thread.
 */
#include "shell/editor/EditorMode.h"

#include "core/text/Localised.h"
#include "formats/CollectionFile.h"
#include "formats/CollectionWriter.h"
#include "formats/XmlCollection.h"
#include "game/EditorOpening.h"
#include "game/LevelLoading.h"
#include "game/Moves.h"
#include "game/StatusText.h"
#include "shell/editor/EditorPanel.h"
#include "shell/editor/EditorView.h"
#include "shell/lang/QtTextTranslator.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// Commands that leave the level in play alone and so run while the editor shows.
bool runsWhileEditing(std::uint16_t id) {
    // Depends on the numeric order of the command ids: the menu ids serve as range limits, so the
    // number given to a new command decides whether it makes the editor close. The id of the
    // options menu itself is left out.
    return id == CMD_QUIT || id == CMD_HIGH_SCORES || id == CMD_SOUND || id == CMD_BACKGROUND_COLOR ||
           (id >= CMD_SIZE_MENU && id < CMD_GAME_MENU) || (id >= CMD_OPTIONS_MENU && id < CMD_HELP_MENU && id != CMD_OPTIONS_MENU) ||
           id >= CMD_HELP_MENU;
}

LevelEntry entryOf(const EditorGrid& grid, const LevelEntry& names) {
    LevelEntry entry = names;
    entry.rows = grid.rows;
    entry.columns = grid.columns;
    entry.words = grid.words;
    return entry;
}

}  // namespace

EditorMode::EditorMode(GameSession& session, GameHost& host, TextLevelHost& textHost, MainWindow& window, std::string levelDataPath)
    : session_(session), host_(host), textHost_(textHost), window_(window), levelDataPath_(std::move(levelDataPath)) {
    window_.installEventFilter(this);
}

EditorPanel& EditorMode::panel() {
    // Made when first asked for: most runs never open the editor, and start-up need not build it.
    if (!panel_) {
        panel_ = new EditorPanel(session_.settings);
        panel_->hide();
        connect(panel_, &EditorPanel::statusChanged, this, &EditorMode::updateTitle);
        connect(panel_, &EditorPanel::testPlayAsked, this, &EditorMode::testPlay);
        connect(panel_, &EditorPanel::saveAsked, this, &EditorMode::save);
        connect(panel_, &EditorPanel::generateAsked, this, &EditorMode::generate);
        connect(panel_, &EditorPanel::leaveAsked, this, [this] { leave(); });
        connect(panel_, &EditorPanel::roomResized, this, &EditorMode::fit);
    }
    return *panel_;
}

EditorMode::~EditorMode() {
    window_.removeEventFilter(this);
    // A room still being made is waited for; its answer, queued to this, is never delivered.
    if (generator_.joinable()) generator_.join();
    // The panel goes with this, wherever it is shown.
    if (face_ == Face::editing) {
        // Taken out first because setCentralWidget deletes the widget it replaces, and the panel
        // is deleted below.
        window_.takeCentralWidget();
        window_.setCentralWidget(board_);
    }
    delete panel_;
}

void EditorMode::show(QWidget* face) {
    // takeCentralWidget gives the widget up without deleting it, so the face not shown lives on.
    QWidget* old = window_.takeCentralWidget();
    if (old == panel_) old->hide();
    else board_ = old;
    window_.setCentralWidget(face);
    face->show();
}

void EditorMode::enterEditor() {
    if (face_ != Face::editing) show(&panel());
    // Set before fit() and updateTitle(), which do nothing in another state.
    face_ = Face::editing;
    fit();
    panel().view()->setFocus();
    updateTitle();
}

void EditorMode::editLevel() {
    if (face_ == Face::editing) return;
    // Back from a test play of the room: the same editor, history and all.
    if (face_ == Face::testing) {
        // testPlay() stored the key of the room it started; an equal key means that room is still
        // in play.
        const bool same = session_.played.inCollection() && session_.played.recordKey == testedKey_;
        // Another level came into play since: the maker chooses between it and the edits.
        if (same || !mayDiscard()) {
            enterEditor();
            return;
        }
    }
    if (!session_.board.present()) return;
    panel().open(gridOfLevelInPlay(session_), titleOfLevelInPlay(session_));
    enterEditor();
}

void EditorMode::newLevel() {
    if (face_ == Face::editing && !mayDiscard()) return;
    const std::optional<RoomSize> size = askRoomSize(&window_);
    if (!size) return;
    panel().open(EditorGrid::walledRoom(size->rows, size->columns), localised("EditorMode", "New level"));
    enterEditor();
}

bool EditorMode::mayDiscard() {
    // Looks at panel_ rather than panel(), so that the question alone does not build the editor.
    if (!panel_ || !panel_->editor().modified()) return true;
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    shownText("EditorMode", "The level has changes that are not saved. Discard them?"),
                    QMessageBox::Discard | QMessageBox::Cancel, &window_);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::WindowModal);
    return box.exec() == QMessageBox::Discard;
}

bool EditorMode::leave() {
    if (face_ == Face::play) return true;
    if (face_ == Face::editing && !mayDiscard()) return false;
    if (face_ == Face::editing) show(board_);
    face_ = Face::play;
    // Puts the smallest walled room in place of the old one, so the edits given up are not there
    // at the next entry. face_ is already play, so signals from the panel cannot resize or retitle
    // the window through fit() and updateTitle().
    panel().open(EditorGrid::walledRoom(kMinGridExtent, kMinGridExtent), {});
    host_.fitWindowToBoard(session_.settings.tileSize);
    host_.updateTitle();
    window_.setFocus();
    return true;
}

void EditorMode::fit() {
    if (face_ != Face::editing) return;
    panel().refit();
    QSize wanted = panel().sizeHint().expandedTo(QSize(window_.menuBarWidth(), 0));
    // On an available area of 1920 by 1040 the panel gets at most 1904 by 976; the menu bar's
    // height is added after this limit.
    if (const QScreen* screen = window_.screen()) wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 64));
    window_.setFixedSize(wanted.width(), wanted.height() + window_.menuBar()->sizeHint().height());
}

void EditorMode::afterCommand() { fit(); }

void EditorMode::updateTitle() {
    if (face_ != Face::editing) return;
    QString title = QGuiApplication::applicationDisplayName() + QStringLiteral(" - ") + shownText("EditorMode", "Level Editor");
    if (panel().editor().modified()) title += QLatin1Char('*');
    const std::string verdict = panel().verdict().text();
    if (!verdict.empty()) title += QStringLiteral(" - ") + QString::fromStdString(verdict);
    window_.setTitle(title);
}

bool EditorMode::command(std::uint16_t id) {
    if (face_ != Face::editing) return false;
    switch (id) {
        case CMD_UP: panel().moveCursor(-1, 0); return true;
        case CMD_DOWN: panel().moveCursor(1, 0); return true;
        case CMD_LEFT: panel().moveCursor(0, -1); return true;
        case CMD_RIGHT: panel().moveCursor(0, 1); return true;
        case CMD_UNDO: panel().undo(); updateTitle(); return true;
        case CMD_REDO: panel().redo(); updateTitle(); return true;
        // Already editing, so there is nothing to do; the command is taken here and goes no
        // further.
        case CMD_EDIT_LEVEL: return true;
        case CMD_NEW_LEVEL: newLevel(); return true;
        case CMD_COPY_LEVEL: copyFromEditor(); return true;
        case CMD_PASTE_LEVEL: pasteIntoEditor(); return true;
        default: break;
    }
    // False lets the command go on to run. For the rest the answer is leave() turned round: a
    // Cancel there gives true, and the command is dropped with the editor still open.
    if (runsWhileEditing(id)) return false;
    // Anything else changes the level in play: the editor goes first.
    return !leave();
}

bool EditorMode::eventFilter(QObject* watched, QEvent* event) {
    // Closing the window while editing, or test-playing edits not saved, asks as leaving does.
    if (watched == &window_ && event->type() == QEvent::Close && face_ != Face::play && !mayDiscard()) {
        // Ignoring the event keeps the window open; returning true keeps the window from seeing it
        // and accepting it after all.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void EditorMode::testPlay() {
    const EditorChecks checks = checkRoom(panel().editor().grid());
    if (!checks.playable()) {
        textHost_.showText(MessageOwner::frame, panel().checksLine().toStdString(), true);
        return;
    }
    LevelEntry names;
    names.title = panel().title();
    // The room is written as text and parsed again, so a test play takes the same road as a
    // collection read from text, and a room that the parser refuses is reported instead of played.
    const std::string text = plainEntry(entryOf(panel().editor().grid(), names));
    CollectionRead read = parseCollection(text);
    if (!read.collection) {
        textHost_.showText(MessageOwner::frame, read.reason, true);
        return;
    }
    show(board_);
    // Set before the level starts, so that fit() and updateTitle() leave the window to the game
    // from then on.
    face_ = Face::testing;
    playCollection(session_, host_, textHost_, std::move(*read.collection), localised("EditorMode", "Edited level"));
    // Read only after playCollection, so that it belongs to what is now in play; editLevel()
    // compares it later.
    testedKey_ = session_.played.recordKey;
    window_.setFocus();
}

void EditorMode::save() {
    SaveChoice last = lastSave_;
    const std::optional<SaveChoice> choice = askSave(&window_, session_.openFolder, panel().title(), last);
    if (!choice) return;
    lastSave_ = *choice;
    // Kind, names and place are remembered for the next save; the cells come fresh from the editor
    // each time.
    lastSave_.request.level.words = {};
    panel().setTitle(choice->request.level.title);
    const EditorGrid& grid = panel().editor().grid();
    // A copy on the clipboard does not count as saved: this returns before markSaved(), so a
    // modified room still asks on leaving.
    if (choice->toClipboard) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(plainEntry(entryOf(grid, choice->request.level))));
        return;
    }
    SaveRequest request = choice->request;
    request.level = entryOf(grid, choice->request.level);
    request.neverWritten = levelDataPath_;
    const SaveOutcome outcome = saveLevel(request);
    if (!outcome.saved) {
        // The edits stay in the editor, the file as it was.
        textHost_.showText(MessageOwner::frame, outcome.message, true);
        return;
    }
    panel().editor().markSaved();
    updateTitle();
}

void EditorMode::generate() {
    if (generating_) return;
    const std::optional<GenerateRequest> request = askGenerate(&window_, lastGenerate_);
    if (!request) return;
    lastGenerate_ = *request;
    // A finished thread stays joinable, and assigning over a joinable std::thread ends the
    // program. generating_ is false here, so the join waits only for a thread that has already
    // posted its result.
    if (generator_.joinable()) generator_.join();
    generating_ = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The request is copied, since the local one is gone once this function returns. The thread
    // changes no member; it only posts the result, and generated() runs on this object's own
    // thread.
    generator_ = std::thread([this, shape = *request] {
        std::optional<EditorGrid> room = generatedRoom(shape);
        QMetaObject::invokeMethod(this, [this, room = std::move(room)]() mutable { generated(std::move(room)); },
                                  Qt::QueuedConnection);
    });
}

void EditorMode::generated(std::optional<EditorGrid> room) {
    generating_ = false;
    QApplication::restoreOverrideCursor();
    // The flag and cursor are reset first, so a room that arrives after the editor was left is
    // dropped without blocking the next one.
    if (face_ != Face::editing) return;
    if (!room) {
        textHost_.showText(MessageOwner::frame, localised("EditorMode", "No room of that shape came out; try another size or seed."), true);
        return;
    }
    panel().apply(panel().editor().replaceRoom(std::move(*room)));
}

void EditorMode::pasteIntoEditor() {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    // The view points into `text`, which has to live until the parsing is done.
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    const CollectionRead read = looksLikeXml(view) ? parseXmlCollection(view) : parseCollection(view);
    if (!read.collection) {
        textHost_.showText(MessageOwner::frame, formatted(localisedFormat("LevelSharing", "Cannot play the pasted text: %s."), read.reason.c_str()), true);
        return;
    }
    const auto& levels = read.collection->levels;
    const auto first = std::find_if(levels.begin(), levels.end(), [](const CollectionLevel& l) { return l.playable(); });
    panel().apply(panel().editor().replaceRoom(gridFromLevel(*first)));
}

void EditorMode::copyFromEditor() {
    // Only the title is filled in; unlike a save, a copy takes no author or comment along.
    LevelEntry names;
    names.title = panel().title();
    QGuiApplication::clipboard()->setText(QString::fromStdString(plainEntry(entryOf(panel().editor().grid(), names))));
}
