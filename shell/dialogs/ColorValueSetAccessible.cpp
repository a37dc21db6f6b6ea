/*
 * Presents a colour value set to assistive technology as a list with one item for each cell. The
 * factory makes the list interface when Qt asks for it, and the list makes its cells at their
 * first use. List and cells keep no colour or selection of their own but read the widget at each
 * query. Changes travel the other way: the widget calls announceColorSelection after its selection
 * moves or it gains the focus, and the events name a cell by its index in the list.
 */
#include "shell/dialogs/ColorValueSetAccessible.h"

#include "shell/dialogs/ColorValueSet.h"
#include "shell/lang/QtTextTranslator.h"

#include <QtGlobal>

#include <array>

namespace {

// In the order of the colour indices.
constexpr std::array<const char*, 16> kColourNames{
    QT_TRANSLATE_NOOP("Colours", "White"),
    QT_TRANSLATE_NOOP("Colours", "Blue"),
    QT_TRANSLATE_NOOP("Colours", "Red"),
    QT_TRANSLATE_NOOP("Colours", "Pink"),
    QT_TRANSLATE_NOOP("Colours", "Green"),
    QT_TRANSLATE_NOOP("Colours", "Cyan"),
    QT_TRANSLATE_NOOP("Colours", "Yellow"),
    QT_TRANSLATE_NOOP("Colours", "Black"),
    QT_TRANSLATE_NOOP("Colours", "Dark grey"),
    QT_TRANSLATE_NOOP("Colours", "Dark blue"),
    QT_TRANSLATE_NOOP("Colours", "Dark red"),
    QT_TRANSLATE_NOOP("Colours", "Dark pink"),
    QT_TRANSLATE_NOOP("Colours", "Dark green"),
    QT_TRANSLATE_NOOP("Colours", "Dark cyan"),
    QT_TRANSLATE_NOOP("Colours", "Brown"),
    QT_TRANSLATE_NOOP("Colours", "Pale grey"),
};

// The reverse of the row by row numbering: with 8 columns, index 10 is row 2, column 3.
ColorValueSet::Item itemAt(const ColorValueSet& set, int index) {
    return {index / set.columns() + 1, index % set.columns() + 1};
}

// One cell: no object of its own, its state read from the set each time.
class ColourCellAccessible : public QAccessibleInterface {
public:
    // The list is held by plain pointer, so a cell must not outlive it; the list's destructor sees
    // to that.
    ColourCellAccessible(ColorValueSetAccessible* list, int index) : list_(list), index_(index) {}

    bool isValid() const override { return list_->isValid(); }
    // A cell is painted by the widget and has no QObject behind it, so the list has to register
    // each cell with Qt itself.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        // Only the name is given; any other kind of text is empty.
        if (t != QAccessible::Name) return {};
        const ColorValueSet* set = list_->set();
        return colourName(set->itemColorIndex(itemAt(*set, index_)));
    }
    QRect rect() const override {
        const ColorValueSet* set = list_->set();
        const QRect cell = set->itemRect(itemAt(*set, index_));
        // Accessible rectangles are in screen coordinates, while itemRect counts from the widget's
        // corner.
        return QRect(set->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::State state() const override {
        const ColorValueSet* set = list_->set();
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        const bool selected = set->selectedItem() == itemAt(*set, index_);
        s.selected = selected;
        // The keyboard focus stays with the whole widget; the selected cell stands for it while
        // the widget has it.
        s.focused = selected && set->hasFocus();
        s.invisible = !set->isVisible();
        return s;
    }

private:
    ColorValueSetAccessible* list_;
    int index_;
};

// The class name is checked before the cast, which relies on it. Null leaves the object to Qt's
// other factories.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("ColorValueSet") && object && object->isWidgetType())
        return new ColorValueSetAccessible(static_cast<ColorValueSet*>(object));
    return nullptr;
}

}  // namespace

QString colourName(std::uint16_t index) {
    return shownText("Colours", kColourNames[index < kColourNames.size() ? index : 0]);
}

ColorValueSetAccessible::ColorValueSetAccessible(ColorValueSet* set) : QAccessibleWidget(set, QAccessible::List) {}

ColorValueSetAccessible::~ColorValueSetAccessible() {
    // Takes the cells out of Qt's registry and deletes them; left there, they would point to a
    // list that is gone. The loop does nothing if no cell was ever asked for.
    for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
}

// The cast holds because the constructor accepts nothing but a ColorValueSet.
ColorValueSet* ColorValueSetAccessible::set() const { return static_cast<ColorValueSet*>(widget()); }

int ColorValueSetAccessible::childCount() const { return set()->rows() * set()->columns(); }

QAccessibleInterface* ColorValueSetAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // All cells are made together, in index order, so the position in children_ is the cell's
    // index. The set's rows and columns are fixed at construction, so the number stays right.
    if (children_.empty()) {
        for (int i = 0; i < childCount(); ++i)
            children_.push_back(QAccessible::registerAccessibleInterface(
                new ColourCellAccessible(const_cast<ColorValueSetAccessible*>(this), i)));
    }
    // Looked up by id, so a given index yields the same interface each time; indexOfChild compares
    // pointers and depends on this.
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

int ColorValueSetAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child) return i;
    }
    return -1;
}

QAccessibleInterface* ColorValueSetAccessible::focusChild() const {
    if (!set()->hasFocus()) return nullptr;
    const ColorValueSet::Item item = set()->selectedItem();
    return child((item.row - 1) * set()->columns() + item.column - 1);
}

// Takes screen coordinates, as the cells' rect() gives them. A point on the border or in a gap
// belongs to no cell and yields null.
QAccessibleInterface* ColorValueSetAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->rect().contains(x, y)) return child(i);
    }
    return nullptr;
}

QString ColorValueSetAccessible::text(QAccessible::Text t) const {
    // The value follows the selection; the other texts come from the widget as usual.
    if (t == QAccessible::Value) return colourName(set()->itemColorIndex(set()->selectedItem()));
    return QAccessibleWidget::text(t);
}

void installColorValueSetAccessible() {
    // Every set's constructor calls this, but the static's initialiser runs once, so the factory
    // is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void announceColorSelection(ColorValueSet* set) {
    // Without an assistive client nothing is built or sent.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(set);
    if (!list) return;
    const ColorValueSet::Item item = set->selectedItem();
    const int index = (item.row - 1) * set->columns() + item.column - 1;
    QAccessibleEvent selection(list, QAccessible::Selection);
    // The event is addressed to the list, and the index, counted from 0, picks the cell through
    // child().
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    QAccessibleValueChangeEvent value(set, list->text(QAccessible::Value));
    QAccessible::updateAccessibility(&value);
    if (set->hasFocus()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}
