#pragma once

#include <QAccessibleWidget>

#include <cstdint>
#include <memory>
#include <vector>

class ColorValueSet;

// The name of colour index `index` as a screen reader says it ("Black", "Dark blue"), in the
// game's language; an index past the table names colour 0.
QString colourName(std::uint16_t index);

// A colour value set as assistive technology sees it: a list of its cells, each a list item
// named after its colour, the selected one marked so; the list's value is that colour's name.
class ColorValueSetAccessible : public QAccessibleWidget {
public:
    explicit ColorValueSetAccessible(ColorValueSet* set);
    ~ColorValueSetAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    ColorValueSet* set() const;

private:
    mutable std::vector<QAccessible::Id> children_;  // made at their first use, kept for stable ids
};

// Makes Qt give every colour value set the interface above.
void installColorValueSetAccessible();
// Tells assistive technology that the set's selection moved: selection, value and, with the
// focus in the set, focus on the cell now selected.
void announceColorSelection(ColorValueSet* set);
