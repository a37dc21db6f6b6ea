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

    // Sets both pitches to `tileSize` + 1. The prepared tiles stay while the size does.
    void setTileGeometry(std::int16_t tileSize);
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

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
    // Asks for one spoken announcement after the events in hand.
    void scheduleSpeech();
    void speak();

    GameSession& session_;
    std::function<void()> loadLevel_;
    int cellWidth_ = 0;   // pixels; 0 before the first fit
    int cellHeight_ = 0;  // pixels; 0 before the first fit
    TileCache tiles_;
    std::uint64_t squaresDrawn_ = 0;
    std::uint64_t paints_ = 0;
    int announcedRows_ = -1;
    int announcedColumns_ = -1;
    bool speechDue_ = false;
    QString words_;  // the words told until they are said
    std::function<bool()> keypadKept_;
};
