#pragma once

#include "shell/view/Tiles.h"

#include <QWidget>

#include <cstdint>
#include <functional>

struct GameSession;

// The main window's client area: draws the session's board in tiles, anchored at its lower-left
// corner, from each paint's update rectangle.
class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(GameSession& session, QWidget* parent = nullptr);

    // What a paint does when it finds no board (loads the level in play); called under boardLock.
    void setLevelLoader(std::function<void()> loader) { loadLevel_ = std::move(loader); }
    // Runs `work` once, from the event loop soon after the next paint: start-up leaves there
    // what the first picture does not need.
    void afterNextPaint(std::function<void()> work) { afterPaint_ = std::move(work); }

    // The colours of the board from the setting's choice, and from the desktop's palette where
    // it follows the desktop; repaints when they change.
    void followColours();
    BoardColours colours() const { return colours_; }

    // Sets the tile size drawn and both pitches to `tileSize` + 1 (the setting's size, or the size
    // fitted to the window). The prepared tiles stay while the size does.
    void setTileGeometry(std::int16_t tileSize);
    int tileSize() const { return tileSize_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

    // The board in the middle of the view (fitted to the window), instead of at its lower-left
    // corner as a window of the board's own size has it.
    void setCentred(bool centred);

    // Marks the square (row, col) of the board, grid pixels included; unchecked.
    void invalidateSquare(std::int16_t row, std::int16_t col);
    // The square's rectangle in widget coordinates (top-left origin).
    QRect squareRect(int row, int col) const;
    // The square of the board under `point` (widget coordinates), grid pixels included; false
    // off the board or without one.
    bool squareAt(QPoint point, int& row, int& col) const;

    // Squares visited by paints so far; lets tests and benchmarks see how much a paint drew.
    std::uint64_t squaresDrawn() const { return squaresDrawn_; }
    // Paint events handled so far.
    std::uint64_t paints() const { return paints_; }
    const TileCache& tiles() const { return tiles_; }
    GameSession& session() const { return session_; }

    // After a move or a new level: assistive technology hears of the board's new state, and once
    // the events in hand are done, a screen reader is told it through the figure's square.
    void announceState();
    // What the last move key did, or what an assist says, in words: said before the position when
    // the board is next told; words told meanwhile are said one after the other.
    void tell(const QString& words);
    // Keys of the keypad that a running screen reader keeps for itself; they then move nothing.
    void setKeypadKept(std::function<bool()> kept) { keypadKept_ = std::move(kept); }

signals:
    // The player pressed the left button over square (row, col) of the board.
    void squareClicked(int row, int col);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintBoard(const QRect& update);
    // The solver's marks over the tiles: the hint, and the pieces of a lost position.
    void paintMarks(QPainter& painter);
    void drawTile(QPainter& painter, Tile tile, QPoint topLeft);
    void drawPlayer(QPainter& painter, QPoint topLeft);
    // Pixels between the view's left edge and the board's, and between their bottom edges.
    int leftGap() const;
    int bottomGap() const;
    // Asks for one spoken announcement after the events in hand.
    void scheduleSpeech();
    void speak();

    GameSession& session_;
    std::function<void()> loadLevel_;
    bool centred_ = false;
    int tileSize_ = 0;
    std::function<void()> afterPaint_;
    int cellWidth_ = 0;   // pixels; 0 before the first fit
    int cellHeight_ = 0;  // pixels; 0 before the first fit
    TileCache tiles_;
    qreal paintRatio_ = 1;  // the device's, read once per paint for all its tiles
    BoardColours colours_{};
    std::uint64_t squaresDrawn_ = 0;
    std::uint64_t paints_ = 0;
    int announcedRows_ = -1;
    int announcedColumns_ = -1;
    bool speechDue_ = false;
    QString words_;  // the words told until they are said
    std::function<bool()> keypadKept_;
};
