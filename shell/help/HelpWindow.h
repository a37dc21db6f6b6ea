#pragma once

#include "shell/help/HelpLibrary.h"

#include <QWidget>

#include <cstddef>
#include <vector>

class QAction;
class QTextBrowser;
class QUrl;

// The help window: one panel at a time as formatted text, links between panels, back and forward
// through the panels seen, and the index. Not modal; the game goes on beside it. A window of its
// own, owned by nobody, so that a dialog modal to the main window leaves it usable, and it does
// not keep the program running once the main window has closed.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(const HelpLibrary& library, const QString& title);

    // Shows panel `number` and brings the window to the front; false when the library lacks it.
    bool showPanel(int number);
    int currentPanel() const;  // 0 before the first panel
    QTextBrowser* browser() const { return browser_; }

    void back();
    void forward();
    void showIndex();

private:
    void display(int number);
    void followLink(const QUrl& url);
    void updateActions();

    const HelpLibrary& library_;
    QTextBrowser* browser_;
    QAction* index_;
    QAction* back_;
    QAction* forward_;
    std::vector<int> history_;  // panels seen, oldest first
    std::size_t position_ = 0;  // index of the panel shown in history_
};
