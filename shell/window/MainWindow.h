#pragma once

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class BoardView;
class StatusLine;
class QMenu;
class QScrollArea;
struct GameSession;
struct StatusBarTexts;

// The main frame: title, menu bar 1, accelerator table 1, the board view as its client and the
// status bar under it. At a set tile size the window's size is the program's to set; the player
// can minimise and close it, not resize or maximise it. Fitted to the window, the player sizes,
// maximises or fills the screen with it and the tiles follow.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(GameSession& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    BoardView* client() const { return view_; }

    // Where every menu choice and accelerator key goes, as its command id.
    void setCommandHandler(std::function<void(std::uint16_t)> handler) { dispatch_ = std::move(handler); }
    // Asked each time the Help pull-down opens.
    void setHelpAvailability(std::function<bool()> helpEnabled) { helpEnabled_ = std::move(helpEnabled); }
    // Asked each time the Game pull-down opens, for the items that are enabled only when their
    // command has something to do (Undo Move, Redo Move).
    void setCommandAvailability(std::function<bool(std::uint16_t)> available) { available_ = std::move(available); }

    // The title-bar text, as it is (the caller joins name, separator and status).
    void setTitle(const QString& title);
    // The check mark of "S~ound" (5020).
    void setSoundCheck(bool on);
    // Before a pull-down is shown: for the Help pull-down (9000) enables or disables the help
    // items by the help availability; for the Game pull-down (4000) Undo Move and Redo Move by the
    // command availability; nothing for any other menu.
    void prepareMenu(std::uint16_t menuId, QMenu* menu);

    // Sizes the window for a board of `rows` x `cols` at tile size `tileSize`, centres it on its
    // screen, sets the view's pitches and marks the whole client for painting. The window is at
    // least as wide as its menu bar and never larger than the screen's free area; a board that
    // does not fit scrolls, with the figure in sight.
    void fitWindowToBoard(std::int16_t tileSize, int rows, int cols);
    // Scrolls a board larger than the window so that square (row, col) and its neighbours show.
    void keepSquareInSight(int row, int col);
    // The width at which the menu bar shows every pull-down title.
    int menuBarWidth() const;

    // Tiles fill the window (which the player may then size and maximise) instead of setting
    // its size; off refits the window to the board at the setting's tile size.
    void setFitToWindow(bool fit);
    bool fitToWindow() const { return fit_; }
    // Full screen, the tiles fitted to it; off returns to the window as it was.
    void setFullScreen(bool on);
    // As asked last: without a window manager the platform's state may not follow.
    bool fullScreen() const { return fullScreen_; }
    // The status bar under the board; hidden, the window is the board's own size again.
    void setStatusBarShown(bool shown);
    bool statusBarShown() const { return statusShown_; }
    void setStatusTexts(const StatusBarTexts& texts);
    // The bar's texts made again from the session, into the same strings; nothing while hidden
    // (showing the bar makes them).
    void refreshStatusTexts();
    // The bar's text as shown; empty while hidden.
    QString statusBarText() const;
    // The check mark of a check item, or the mark of a choice among its siblings.
    void setChecked(std::uint16_t id, bool on);

    // The menu action of command `id`, or null (separators, 1200, 9300 and unknown ids have none).
    QAction* menuAction(std::uint16_t id) const;
    // The accelerator action bound to key `key` (a Qt::Key, with modifier bits or-ed in), or null.
    QAction* acceleratorAction(int key) const;

signals:
    // The player closed the window: the run is over.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenuBar();
    void installAccelerators();
    void send(std::uint16_t id);
    bool fitting() const { return fit_ || fullScreen_; }
    // The tiles for the client area the window has now.
    void fitTilesToClient();
    // Height the status bar takes at client width `width`; 0 while hidden.
    int statusHeight(int width) const;
    void applyFrameFlags();

    GameSession& session_;
    QScrollArea* scroller_;
    BoardView* view_;
    std::function<void(std::uint16_t)> dispatch_;
    std::function<bool()> helpEnabled_;
    std::function<bool(std::uint16_t)> available_;
    std::map<std::uint16_t, QAction*> menuActions_;
    std::map<int, QAction*> accelerators_;
    StatusLine* statusLine_ = nullptr;
    std::unique_ptr<StatusBarTexts> barTexts_;  // made again at every move, in the same strings
    bool statusShown_ = true;
    int statusHeightUsed_ = 0;  // what the last fit gave the bar
    bool fit_ = false;
    // The board of the last fit: its squares and the setting's tile size.
    int rows_ = 0;
    int cols_ = 0;
    std::int16_t settingTile_ = 18;
    bool fullScreen_ = false;
    QRect windowed_;  // the window's place before full screen, to return to
};
