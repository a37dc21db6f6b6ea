#include "shell/app/MainWindow.h"

#include "shell/app/AltMenuNavigation.h"
#include "shell/app/CommandIds.h"
#include "shell/app/MenuTable.h"
#include "shell/dialogs/MnemonicText.h"
#include "shell/view/BoardView.h"
#include "shell/view/Tiles.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

constexpr std::uint16_t kHelpItems[] = {CMD_USING_HELP, CMD_GENERAL_HELP, CMD_KEYS_HELP, CMD_HELP_INDEX};
// Game menu items that are disabled while their command would do nothing.
constexpr std::uint16_t kConditionalGameItems[] = {CMD_UNDO, CMD_REDO};

QIcon programIcon() {
    // Pixel art scaled by whole factors stays crisp at the sizes desktops ask for.
    const QImage picture = iconPicture();
    QIcon icon;
    for (int factor : {1, 2, 3, 4}) {
        const int size = picture.width() * factor;
        icon.addPixmap(QPixmap::fromImage(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    return icon;
}

}  // namespace

MainWindow::MainWindow(GameSession& session, QWidget* parent)
    : QMainWindow(parent, kFrameFlags), view_(new BoardView(session, this)) {
    setProperty("windowId", 1);
    setWindowIcon(programIcon());
    setCentralWidget(view_);
    // Nothing in the window takes the keyboard focus, so no child can claim the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    buildMenuBar();
    enableAltMenuNavigation(menuBar());
    installAccelerators();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenuBar() {
    std::map<std::uint16_t, QMenu*> menus;
    auto holder = [&](std::uint16_t parent) -> QWidget* {
        if (parent == 0) return menuBar();
        return menus.at(parent);
    };
    for (const MenuEntry& e : mainMenu()) {
        QWidget* parent = holder(e.parent);
        switch (e.kind) {
            case MenuKind::pullDown:
            case MenuKind::cascade: {
                auto* menu = new QMenu(mnemonicText(e.text), parent);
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
            case MenuKind::checkCommand: {
                QAction* action = static_cast<QMenu*>(parent)->addAction(mnemonicText(e.text));
                action->setData(e.id);
                action->setCheckable(e.kind == MenuKind::checkCommand);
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
    QString shown = title;
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(shown);
}

void MainWindow::setSoundCheck(bool on) {
    if (QAction* sound = menuAction(CMD_SOUND)) sound->setChecked(on);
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

void MainWindow::fitWindowToBoard(std::int16_t tileSize, int rows, int cols) {
    const int pitch = tileSize + 1;
    // The outer size the board asks for; title, menu bar and border come out of it.
    const int outerWidth = cols * pitch;
    const int outerHeight = rows * (tileSize + 4);
    view_->setTileGeometry(tileSize);

    QMargins frame;
    if (const QWindow* w = windowHandle()) frame = w->frameMargins();
    // The decorations of today's desktops are taller than that allowance; never let them hide
    // squares: the client is at least the board's own size.
    const int boardWidth = cols * pitch;
    const int boardHeight = rows * pitch;
    const int clientWidth = std::max(outerWidth - frame.left() - frame.right(), boardWidth);
    const int menuHeight = menuBar()->heightForWidth(clientWidth);
    const int clientHeight =
        std::max(outerHeight - frame.top() - frame.bottom() - menuHeight, boardHeight);
    setFixedSize(clientWidth, clientHeight + menuHeight);

    const QScreen* s = screen();
    const QRect desktop = s ? s->geometry() : QRect(0, 0, 0, 0);
    const int frameWidth = clientWidth + frame.left() + frame.right();
    const int frameHeight = clientHeight + menuHeight + frame.top() + frame.bottom();
    // Centred as the board's own coordinates count: y is the gap below the window, up from the
    // screen's bottom edge, and both halves drop their remainder towards zero (negative when the
    // window is larger than the screen). An odd leftover pixel thus goes above the window.
    const int x = (desktop.width() - frameWidth) / 2;
    const int y = (desktop.height() - frameHeight) / 2;
    move(desktop.x() + x, desktop.y() + desktop.height() - frameHeight - y);
    view_->update();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closeRequested();
}
