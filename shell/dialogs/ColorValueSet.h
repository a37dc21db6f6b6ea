#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

// A grid of colour cells, one of which is selected (the first until the user picks another).
// Cells are counted from 1, row 1 at the top; the mouse and the arrow keys select.
class ColorValueSet : public QWidget {
    Q_OBJECT
public:
    struct Item {
        int row = 1;
        int column = 1;
        bool operator==(const Item&) const = default;
    };

    ColorValueSet(int rows, int columns, QWidget* parent = nullptr);

    // Gives the cell the colour of colour index `colorIndex`.
    void setItem(Item item, std::uint16_t colorIndex);
    std::uint16_t itemColorIndex(Item item) const;
    Item selectedItem() const { return selected_; }
    void selectItem(Item item);
    // Where the cell is drawn, in the widget's coordinates.
    QRect itemRect(Item item) const;
    int rows() const { return rows_; }
    int columns() const { return columns_; }

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::size_t slot(Item item) const;
    bool contains(Item item) const;

    int rows_;
    int columns_;
    std::vector<std::uint16_t> colorIndices_;
    Item selected_;
};
