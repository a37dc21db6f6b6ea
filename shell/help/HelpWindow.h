#pragma once

#include "shell/help/HelpLibrary.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class QAction;
class QTextBrowser;
class QUrl;

// The help window: one panel at a time as formatted text, links between panels, back and forward
// through the panels seen, and the index. Not modal; the game goes on beside it. A window of its
// own, owned by nobody, so that a dialog modal to the main window leaves it usable, and it does
// not keep the program running once the main window has closed. It opens beside the game window
// (over it when the screen has no room), or beside the dialog it was asked for from, and keeps
// there as the game window moves, until the player moves or resizes it: from then on it stays as
// the player left it. Escape closes it and gives the keyboard back to where help was asked for.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(const HelpLibrary& library, const QString& title);

    static constexpr QSize kDefaultSize{620, 520};

    // The game window it opens beside; null: the middle of the screen.
    void setAnchor(QWidget* gameWindow);
    // Whether the player has moved or resized it (it then no longer follows the game window).
    bool placedByPlayer() const { return placedByPlayer_; }

    // Shows panel `number` and brings the window to the front; false when the library lacks it.
    bool showPanel(int number);
    // The same, asked for from `window`: a dialog it then opens beside, the game window or null
    // the game window, the help window itself where it is.
    bool showPanelFor(int number, QWidget* window);
    int currentPanel() const;  // 0 before the first panel
    QTextBrowser* browser() const { return browser_; }

    void back();
    void forward();
    void showIndex();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kIndexIndent = 24;  // pixels before each line of the index

    void place();
    QWidget* besideWhom() const;
    void display(int number);
    void appendIndex();
    void followLink(const QUrl& url);
    void updateActions();

    const HelpLibrary& library_;
    QTextBrowser* browser_;
    QAction* index_;
    QAction* back_;
    QAction* forward_;
    std::vector<int> history_;  // panels seen, oldest first
    std::size_t position_ = 0;  // index of the panel shown in history_
    QPointer<QWidget> anchor_;
    QPointer<QWidget> dialog_;        // the dialog it was last asked for from, if any
    std::optional<QPoint> placedAt_;  // where place() last put it
    QSize placedSize_;                // and at which size
    bool placedByPlayer_ = false;
};
