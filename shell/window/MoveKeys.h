#pragma once

#include <QObject>

#include <array>

class QAction;
class QWidget;

// The arrow keys, the keys pressed most, carried out before Qt seeks them among all the window's
// shortcuts: while the board has the focus the window claims an arrow as its shortcut is asked
// for, and triggers the arrow's accelerator when the key arrives. With the focus anywhere else,
// and for the keypad's arrows that a screen reader keeps (the board claims those itself), a key
// takes the accelerators' way as before.
class MoveKeys : public QObject {
public:
    // `arrows`: the accelerators of Up, Down, Right and Left, in that order.
    MoveKeys(QWidget* window, QWidget* board, const std::array<QAction*, 4>& arrows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* actionFor(int key) const;

    QWidget* window_;
    QWidget* board_;
    std::array<QAction*, 4> arrows_;
    // The key claimed last, until it arrives: its code and the time stamp its events share.
    int claimedKey_ = 0;
    unsigned long claimedAt_ = 0;
};
