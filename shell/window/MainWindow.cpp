#include "shell/window/MainWindow.h"

#include "shell/window/AltMenuNavigation.h"
#include "shell/window/CommandIds.h"
#include "shell/window/MenuTable.h"
#include "shell/window/MoveKeys.h"
#include "shell/window/ProgramIcon.h"
#include "shell/window/StatusLine.h"
#include "shell/dialogs/MnemonicText.h"
#include "shell/lang/QtTextTranslator.h"
#include "game/StatusBar.h"
#include "shell/view/BoardView.h"
#include "shell/view/FittedTileSize.h"
#include "shell/view/Tiles.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QActionGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {

constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;
// Fitted to the window, it may be maximised too.
constexpr Qt::WindowFlags kFittedFrameFlags = kFrameFlags | Qt::WindowMaximizeButtonHint;
// The smallest client a fitted window keeps, beside the menu bar's width.
constexpr int kSmallestFittedClient = 120;

constexpr std::uint16_t kHelpItems[] = {CMD_USING_HELP, CMD_GENERAL_HELP, CMD_KEYS_HELP, CMD_HELP_INDEX};
// Game menu items that are disabled while their command would do nothing.
constexpr std::uint16_t kConditionalGameItems[] = {CMD_UNDO, CMD_REDO, CMD_UNDO_TO_WINNABLE, CMD_REPLAY_BEST,
                                                     CMD_COPY_SOLUTION};

}  // namespace

MainWindow::MainWindow(GameSession& session, QWidget* parent)
    : QMainWindow(parent, kFrameFlags),
      session_(session),
      scroller_(new QScrollArea(this)),
      view_(new BoardView(session)),
      barTexts_(std::make_unique<StatusBarTexts>()) {
    setProperty("windowId", 1);
    // A board larger than the screen scrolls inside a window that fits; the view grows with the
    // board, but only what the window shows is ever painted or held in memory.
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(view_);
    scroller_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroller_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scroller_);
    // The board looks the same in an active and an inactive window; with one palette for both,
    // activation does not repaint it.
    QPalette palette = scroller_->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
    }
    scroller_->setPalette(palette);
    // The window passes its focus on to the board, where a screen reader follows the play; the
    // arrow keys are accelerators of the window, so the board does not claim them.
    setFocusPolicy(Qt::StrongFocus);
    scroller_->viewport()->installEventFilter(this);
    // One line of its own drawing: the counts, and the note under them, both wrapped to the
    // window's width, so a small level's narrow window cuts nothing and is never widened by the bar.
    statusLine_ = new StatusLine;
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    setFocusProxy(view_);
    buildMenuBar();
    enableAltMenuNavigation(menuBar());
    installAccelerators();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenuBar() {
    std::map<std::uint16_t, QMenu*> menus;
    std::map<std::uint16_t, QActionGroup*> choices;
    auto holder = [&](std::uint16_t parent) -> QWidget* {
        if (parent == 0) return menuBar();
        return menus.at(parent);
    };
    for (const MenuEntry& e : mainMenu()) {
        QWidget* parent = holder(e.parent);
        switch (e.kind) {
            case MenuKind::pullDown:
            case MenuKind::cascade: {
                auto* menu = new QMenu(mnemonicText(shownText("MenuEntry", e.text)), parent);
                menu->menuAction()->setData(e.id);
                menus[e.id] = menu;
                if (auto* bar = qobject_cast<QMenuBar*>(parent)) bar->addMenu(menu);
                else static_cast<QMenu*>(parent)->addMenu(menu);
                const std::uint16_t id = e.id;
                connect(menu, &QMenu::aboutToShow, this, [this, id, menu] { prepareMenu(id, menu); });
                break;
            }
            case MenuKind::separator:
                static_cast<QMenu*>(parent)->addSeparator();
                break;
            case MenuKind::command:
            case MenuKind::checkCommand:
            case MenuKind::choice: {
                const QString shown = mnemonicText(shownText("MenuEntry", e.text));
                const qsizetype tab = shown.indexOf(u'\t');
                QAction* action = static_cast<QMenu*>(parent)->addAction(tab < 0 ? shown : shown.left(tab));
                if (const char* key = std::strchr(e.text, '\t')) {
                    // The key as the item's shortcut, not in its text: the menu shows it beside
                    // the item in the game's language, and a screen reader reads it as the
                    // item's key, not as part of its name. The accelerator table carries the key
                    // out; the item's own is live only where the open menu has the focus.
                    action->setShortcut(QKeySequence::fromString(QString::fromLatin1(key + 1), QKeySequence::PortableText));
                    action->setShortcutContext(Qt::WidgetShortcut);
                }
                action->setData(e.id);
                action->setCheckable(e.kind != MenuKind::command);
                if (e.kind == MenuKind::choice) {
                    // The mark follows the choice in force, which the program sets; a click only
                    // sends the command.
                    QActionGroup*& group = choices[e.parent];
                    if (!group) {
                        group = new QActionGroup(this);
                        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                    }
                    group->addAction(action);
                }
                const std::uint16_t id = e.id;
                connect(action, &QAction::triggered, this, [this, id] { send(id); });
                menuActions_[e.id] = action;
                break;
            }
        }
    }
}

void MainWindow::installAccelerators() {
    for (const Accelerator& a : mainAccelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(a.combined()));
        // Window-wide and ahead of any default meaning of the key (F10 and the arrows included).
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(true);
        action->setData(a.command);
        const std::uint16_t id = a.command;
        connect(action, &QAction::triggered, this, [this, id] { send(id); });
        addAction(action);
        accelerators_[a.combined()] = action;
    }
    new MoveKeys(this, view_, {acceleratorAction(Qt::Key_Up), acceleratorAction(Qt::Key_Down),
                               acceleratorAction(Qt::Key_Right), acceleratorAction(Qt::Key_Left)});
}

void MainWindow::send(std::uint16_t id) {
    if (dispatch_) dispatch_(id);
}

QAction* MainWindow::menuAction(std::uint16_t id) const {
    const auto it = menuActions_.find(id);
    return it == menuActions_.end() ? nullptr : it->second;
}

QAction* MainWindow::acceleratorAction(int key) const {
    const auto it = accelerators_.find(key);
    return it == accelerators_.end() ? nullptr : it->second;
}

void MainWindow::setTitle(const QString& title) {
    // Qt reads "[*]" in a title as the modified-marker placeholder; doubled it shows as itself, so a
    // text level file whose path holds it keeps its name in the title.
    const QLatin1String marker("[*]");
    QString shown = title;
    if (shown.contains(marker)) shown.replace(marker, QLatin1String("[*][*]"));
    if (shown == windowTitle()) return;
    setWindowTitle(shown);
    // Qt does not tell assistive technology itself; a screen reader would read the old title.
    // Without one listening the event would find nobody, after looking the window up.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void MainWindow::setSoundCheck(bool on) {
    if (QAction* sound = menuAction(CMD_SOUND)) sound->setChecked(on);
}

void MainWindow::setChecked(std::uint16_t id, bool on) {
    if (QAction* item = menuAction(id)) item->setChecked(on);
}

void MainWindow::prepareMenu(std::uint16_t menuId, QMenu* menu) {
    if (menuId == CMD_GAME_MENU) {
        for (std::uint16_t id : kConditionalGameItems) {
            if (QAction* item = menuAction(id)) item->setEnabled(available_ && available_(id));
        }
        return;
    }
    if (menuId != CMD_HELP_MENU) return;
    const bool enabled = helpEnabled_ && helpEnabled_();
    for (std::uint16_t id : kHelpItems) {
        for (QAction* action : menu->actions()) {
            if (action->data().toInt() == id) action->setEnabled(enabled);
        }
    }
}

int MainWindow::menuBarWidth() const {
    // Every pull-down title in one row, so the bar never folds items into an extension button.
    QMenuBar* bar = menuBar();
    int width = 0;
    for (QAction* action : bar->actions()) {
        const QRect r = bar->actionGeometry(action);
        width = std::max(width, r.right() + 1);
    }
    return std::max(width + bar->contentsMargins().right(), bar->sizeHint().width());
}

void MainWindow::fitWindowToBoard(std::int16_t tileSize, int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    settingTile_ = tileSize;
    if (fitting()) {
        fitTilesToClient();
        return;
    }
    view_->setCentred(false);
    const int pitch = tileSize + 1;
    // The outer size the board asks for; title, menu bar and border come out of it.
    const int outerWidth = cols * pitch;
    const int outerHeight = rows * (tileSize + 4);
    view_->setTileGeometry(tileSize);
    const int boardWidth = cols * pitch;
    const int boardHeight = rows * pitch;
    view_->setMinimumSize(boardWidth, boardHeight);

    QMargins frame;
    if (const QWindow* w = windowHandle()) frame = w->frameMargins();
    // The decorations of today's desktops are taller than that allowance; never let them hide
    // squares: the client is at least the board's own size, and wide enough for the menu bar.
    int clientWidth = std::max({outerWidth - frame.left() - frame.right(), boardWidth, menuBarWidth()});
    const int barHeight = menuBar()->heightForWidth(clientWidth);
    const int menuHeight = barHeight > 0 ? barHeight : menuBar()->sizeHint().height();
    int clientHeight = std::max(outerHeight - frame.top() - frame.bottom() - menuHeight, boardHeight);
    // The status bar comes below the board's own allowance: hidden, the window is as it ever was.
    const int barBelow = statusHeight(clientWidth);
    statusHeightUsed_ = barBelow;
    if (barBelow > 0) statusBar()->setFixedHeight(barBelow);

    // Never past the screen's free area: what does not fit scrolls, with a bar taking its room.
    const QScreen* s = screen();
    const QRect available = s ? s->availableGeometry() : QRect(0, 0, clientWidth, clientHeight);
    const int widest = std::max(available.width() - frame.left() - frame.right(), 1);
    const int tallest = std::max(available.height() - frame.top() - frame.bottom() - menuHeight - barBelow, 1);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    bool across = clientWidth > widest;
    bool down = clientHeight > tallest;
    if (across && !down) down = clientHeight + bar > tallest;
    if (down && !across) across = clientWidth + bar > widest;
    if (across) clientHeight += bar;
    if (down) clientWidth += bar;
    clientWidth = std::min(clientWidth, widest);
    clientHeight = std::min(clientHeight, tallest);
    setFixedSize(clientWidth, clientHeight + menuHeight + barBelow);

    const QRect desktop = s ? s->geometry() : QRect(0, 0, 0, 0);
    const int frameWidth = clientWidth + frame.left() + frame.right();
    const int frameHeight = clientHeight + menuHeight + barBelow + frame.top() + frame.bottom();
    // Centred as the board's own coordinates count: y is the gap below the window, up from the
    // screen's bottom edge, and both halves drop their remainder towards zero. An odd leftover
    // pixel thus goes above the window. Then kept clear of the desktop's panels.
    const int x = (desktop.width() - frameWidth) / 2;
    const int y = (desktop.height() - frameHeight) / 2;
    QPoint at(desktop.x() + x, desktop.y() + desktop.height() - frameHeight - y);
    if (s) {
        at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - frameWidth)));
        at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frameHeight)));
    }
    move(at);
    // A window not yet shown gets its whole client painted when it is; marking it now as well
    // would paint it twice. Its scrolling waits for the show too.
    if (isVisible()) {
        view_->update();
        keepSquareInSight(session_.playerRow, session_.playerCol);
    }
}

void MainWindow::fitTilesToClient() {
    if (rows_ <= 0 || cols_ <= 0) return;
    const QSize client = scroller_->size();
    const auto tile = static_cast<std::int16_t>(fittedTileSize(client.width(), client.height(), rows_, cols_));
    const int pitch = tile + 1;
    // What the even size leaves over goes round the board, not all above and right of it.
    view_->setCentred(true);
    if (tile == view_->tileSize() && view_->minimumSize() == QSize(cols_ * pitch, rows_ * pitch)) return;
    view_->setTileGeometry(tile);
    view_->setMinimumSize(cols_ * pitch, rows_ * pitch);
    view_->update();
}

int MainWindow::statusHeight(int width) const {
    if (!statusShown_) return 0;
    // The line measures its counts as wide as five digits, so the bar keeps its height from move
    // to move and the board never shifts under the player.
    statusLine_->remeasure();
    QStatusBar* bar = const_cast<MainWindow*>(this)->statusBar();
    const int forWidth = bar->heightForWidth(width);
    return forWidth > 0 ? forWidth : bar->sizeHint().height();
}

void MainWindow::applyFrameFlags() {
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == fit_) return;
    // New flags take a new platform window, which Qt hides: shown again at once.
    const bool shown = isVisible();
    setWindowFlags(fit_ ? kFittedFrameFlags : kFrameFlags);
    if (shown) show();
}

void MainWindow::setFitToWindow(bool fit) {
    if (fit == fit_) return;
    fit_ = fit;
    if (fullScreen_) return;  // the tiles fit already; the change shows when full screen ends
    if (fit) {
        setMinimumSize(std::max(menuBarWidth(), kSmallestFittedClient), kSmallestFittedClient);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        applyFrameFlags();
        fitTilesToClient();
        return;
    }
    if (isMaximized()) showNormal();
    applyFrameFlags();
    fitWindowToBoard(settingTile_, rows_, cols_);
}

void MainWindow::setFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) {
        windowed_ = geometry();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        // Where no window manager takes the request, the screen's size is set as well.
        if (const QScreen* s = screen()) setGeometry(s->geometry());
    } else {
        showNormal();
        if (fit_) {
            setMinimumSize(std::max(menuBarWidth(), kSmallestFittedClient), kSmallestFittedClient);
            setGeometry(windowed_);
        } else {
            fitWindowToBoard(settingTile_, rows_, cols_);
        }
    }
    setChecked(CMD_FULL_SCREEN, on);
    fitTilesToClient();
}

void MainWindow::setStatusBarShown(bool shown) {
    // The bar as it stands is fitted already; asked again at start, it would refit the window.
    if (shown == statusShown_ && statusBar()->isHidden() != shown) return;
    const bool shownNow = shown && !statusShown_;
    statusShown_ = shown;
    // Hidden, the bar's texts were left as they were: made afresh before it is measured.
    if (shownNow) {
        statusBarTexts(session_, *barTexts_);
        statusLine_->setTexts(*barTexts_);
    }
    statusBar()->setVisible(shown);
    if (fitting()) {
        if (shown) statusBar()->setFixedHeight(statusHeight(width()));
        return;
    }
    if (rows_ > 0) fitWindowToBoard(settingTile_, rows_, cols_);
}

void MainWindow::setStatusTexts(const StatusBarTexts& texts) {
    if (!statusLine_->setTexts(texts)) return;
    if (!statusShown_ || rows_ <= 0) return;
    if (fitting()) {
        statusBar()->setFixedHeight(statusHeight(width()));
        return;
    }
    // Another level, best or note may need another line: the window grows or shrinks by it.
    const int needed = statusHeight(width());
    if (needed != statusHeightUsed_) {
        statusBar()->setFixedHeight(needed);
        setFixedHeight(height() - statusHeightUsed_ + needed);
        statusHeightUsed_ = needed;
    }
}

void MainWindow::refreshStatusTexts() {
    if (!statusShown_) return;
    statusBarTexts(session_, *barTexts_);
    setStatusTexts(*barTexts_);
}

QString MainWindow::statusBarText() const { return statusShown_ ? statusLine_->text() : QString(); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroller_->viewport() && event->type() == QEvent::Resize && fitting()) {
        // A narrower window may wrap the bar's text onto another line, a wider one take it back.
        if (statusShown_) statusBar()->setFixedHeight(statusHeight(width()));
        fitTilesToClient();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keepSquareInSight(int row, int col) {
    if (view_->cellWidth() <= 0) return;
    // The view's own layout may wait for the event loop; the scroll range must be current first.
    if (view_->size() != view_->minimumSize().expandedTo(scroller_->viewport()->size())) {
        view_->resize(view_->minimumSize().expandedTo(scroller_->viewport()->size()));
    }
    const QRect square = view_->squareRect(row, col);
    // A square to spare on each side, so that the piece the figure pushes is in sight too.
    scroller_->ensureVisible(square.center().x(), square.center().y(), view_->cellWidth() * 3 / 2 + 1,
                             view_->cellHeight() * 3 / 2 + 1);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closeRequested();
}
