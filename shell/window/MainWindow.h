#pragma once

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <map>

class BoardView;
class QMenu;
class QScrollArea;
struct GameSession;

// The main frame: title, menu bar 1, accelerator table 1 and the board view as its client. Its
// size is the program's to set; the player can minimise and close it, not resize or maximise it.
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

    // The menu action of command `id`, or null (separators, 1200, 9300 and unknown ids have none).
    QAction* menuAction(std::uint16_t id) const;
    // The accelerator action bound to key `key` (a Qt::Key, with modifier bits or-ed in), or null.
    QAction* acceleratorAction(int key) const;

signals:
    // The player closed the window: the run is over.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar();
    void installAccelerators();
    void send(std::uint16_t id);

    GameSession& session_;
    QScrollArea* scroller_;
    BoardView* view_;
    std::function<void(std::uint16_t)> dispatch_;
    std::function<bool()> helpEnabled_;
    std::function<bool(std::uint16_t)> available_;
    std::map<std::uint16_t, QAction*> menuActions_;
    std::map<int, QAction*> accelerators_;
};
