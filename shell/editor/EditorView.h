#pragma once

#include "game/EditorGrid.h"
#include "game/LevelEditor.h"
#include "shell/view/Tiles.h"

#include <QWidget>

#include <cstdint>

struct Settings;

// The room being edited, drawn in the game's tiles with the keyboard's cursor square; the mouse
// paints on it (left button the tool, right button floor), a drag being one stroke.
class EditorView : public QWidget {
    Q_OBJECT
public:
    EditorView(LevelEditor& editor, const Settings& settings, QWidget* parent = nullptr);

    // Draws `grid` instead of the editor's room (a solution played back); null for the room.
    void showGrid(const EditorGrid* grid);
    // After a change: repaints its squares only, or refits for a room of a new shape.
    void changed(const EditorChange& change);
    // After the cursor moved from (row, col).
    void cursorMoved(int fromRow, int fromCol);
    // After the tile size changed.
    void refit();

    QRect squareRect(int row, int col) const;
    bool squareAt(QPoint point, int& row, int& col) const;
    std::uint64_t squaresDrawn() const { return squaresDrawn_; }
    QSize sizeHint() const override;

signals:
    // A stroke of the mouse painted squares: the change to repaint and check.
    void edited(const EditorChange& change);
    // A stroke ended: the room's edit is complete.
    void strokeEnded();
    // A key the view does not use itself.
    void keyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const EditorGrid& grid() const { return shown_ ? *shown_ : editor_.grid(); }
    int pitch() const;
    void paintAt(QPoint point);
    void drawTile(QPainter& painter, Tile tile, QPoint topLeft);

    LevelEditor& editor_;
    const Settings& settings_;
    const EditorGrid* shown_ = nullptr;
    TileCache tiles_;
    bool stroking_ = false;
    bool erasing_ = false;
    std::uint64_t squaresDrawn_ = 0;
};
