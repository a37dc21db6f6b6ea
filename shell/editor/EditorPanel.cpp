/*
 * Builds the level editor's widget and carries edits from input to screen. Edits from keys and the
 * Room menu come back from the LevelEditor as an EditorChange and pass through apply(), which
 * repaints the view; mouse edits are repainted by the view itself and arrive by its edited signal.
 * Both paths end in edited(), which stops playback, runs the checks again and hands the room to
 * the verdict, whose callback refreshes the status line. Playback steps a copy of the room on a
 * timer. open() replaces the LevelEditor and its view together, as the view refers to it.
 */
#include "shell/editor/EditorPanel.h"

#include "core/rules/CellWords.h"
#include "formats/Settings.h"
#include "shell/editor/EditorView.h"
#include "shell/lang/QtTextTranslator.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The palette: a key each, and a digit for the order shown.
struct ToolRow {
    EditorTool tool;
    const char* text;
    int key;
};
// A row's place here is also its index in tools_, which has seven slots, and its digit key: trash
// is third, so index 2 and key 3. A new row needs a larger array as well.
constexpr ToolRow kTools[] = {
    {.tool = EditorTool::wall, .text = "&Wall", .key = Qt::Key_W},
    {.tool = EditorTool::floor, .text = "&Floor", .key = Qt::Key_F},
    {.tool = EditorTool::trash, .text = "&Trash", .key = Qt::Key_T},
    {.tool = EditorTool::can, .text = "&Can", .key = Qt::Key_C},
    {.tool = EditorTool::trashOnCan, .text = "Trash on a Can (&D)", .key = Qt::Key_D},
    {.tool = EditorTool::figure, .text = "Figure (&M)", .key = Qt::Key_M},
    {.tool = EditorTool::outside, .text = "&Outside", .key = Qt::Key_O},
};

// The room's whole edits, in its menu.
struct RoomRow {
    const char* text;
    // The LevelEditor comes in at the call, and the returned change must go to apply() for the
    // repaint and the checks to follow.
    EditorChange (*run)(LevelEditor&);
};
constexpr RoomRow kRoomEdits[] = {
    {.text = "Add a Row at the Top", .run = [](LevelEditor& e) { return e.resize(GridEdge::top, 1); }},
    {.text = "Add a Row at the Bottom", .run = [](LevelEditor& e) { return e.resize(GridEdge::bottom, 1); }},
    {.text = "Add a Column at the Left", .run = [](LevelEditor& e) { return e.resize(GridEdge::left, 1); }},
    {.text = "Add a Column at the Right", .run = [](LevelEditor& e) { return e.resize(GridEdge::right, 1); }},
    {.text = "Remove the Top Row", .run = [](LevelEditor& e) { return e.resize(GridEdge::top, -1); }},
    {.text = "Remove the Bottom Row", .run = [](LevelEditor& e) { return e.resize(GridEdge::bottom, -1); }},
    {.text = "Remove the Left Column", .run = [](LevelEditor& e) { return e.resize(GridEdge::left, -1); }},
    {.text = "Remove the Right Column", .run = [](LevelEditor& e) { return e.resize(GridEdge::right, -1); }},
    {.text = "Trim to the Walls", .run = [](LevelEditor& e) { return e.trim(); }},
    {.text = "Mirror Left to Right", .run = [](LevelEditor& e) { return e.mirror(true); }},
    {.text = "Mirror Top to Bottom", .run = [](LevelEditor& e) { return e.mirror(false); }},
    {.text = "Rotate Clockwise", .run = [](LevelEditor& e) { return e.rotate(true); }},
    {.text = "Rotate Counter-Clockwise", .run = [](LevelEditor& e) { return e.rotate(false); }},
};

// Also sets how long the final position is held: four steps, 150 * 4 = 600 ms.
constexpr int kSolutionStepMs = 150;

// What a square holds, in the board's own words for a screen reader.
QString squareName(std::uint8_t w) {
    // The order of the tests decides the name, since a square can hold several bits: trash is
    // tested before the can, so both together read as trash on a can and not as an empty can.
    if (w & CELL_WALL) return shownText("Board", "wall");
    if (w & CELL_PLAYER) return (w & CELL_CAN) ? shownText("Board", "figure on a can") : shownText("Board", "figure");
    if (w & CELL_TRASH) return (w & CELL_CAN) ? shownText("Board", "trash on a can") : shownText("Board", "trash");
    if (w & CELL_CAN) return shownText("Board", "empty can");
    if (w & CELL_BACKGROUND) return shownText("Board", "outside");
    return shownText("Board", "floor");
}

// The solver's letters as steps: u d l r, capitals pushing.
bool stepOf(char letter, int& dr, int& dc) {
    // Setting bit 0x20 folds capitals to small letters: 'U' is 0x55 and becomes 0x75, 'u'. The
    // push is not read from the letter; stepSolution() finds it from the trash on the square
    // ahead.
    switch (letter | 0x20) {
        case 'u': dr = -1, dc = 0; return true;
        case 'd': dr = 1, dc = 0; return true;
        case 'l': dr = 0, dc = -1; return true;
        case 'r': dr = 0, dc = 1; return true;
        default: return false;
    }
}

}  // namespace

// Starts on a walled room of the smallest size so that the view has a LevelEditor to refer to from
// the outset; open() later replaces both.
EditorPanel::EditorPanel(const Settings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), editor_(std::make_unique<LevelEditor>(EditorGrid::walledRoom(kMinGridExtent, kMinGridExtent))) {
    // The callback carries no result; updateStatus() reads the text and the solution from the
    // verdict itself.
    verdict_ = std::make_unique<EditorVerdict>(runs_, clock_, [this] { updateStatus(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(makePalette());
    layout->addWidget(makeActions());
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setAlignment(Qt::AlignCenter);
    view_ = new EditorView(*editor_, settings_, scroller_);
    view_->setAccessibleName(shownText("EditorPanel", "Room"));
    scroller_->setWidget(view_);
    layout->addWidget(scroller_, 1);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    status_->setFocusPolicy(Qt::TabFocus);
    status_->setAccessibleName(shownText("EditorPanel", "Checks"));
    layout->addWidget(status_);
    connect(view_, &EditorView::edited, this, [this](const EditorChange&) { edited(); });
    connect(view_, &EditorView::keyPressed, this, &EditorPanel::keyPressed);
    playback_.setInterval(kSolutionStepMs);
    connect(&playback_, &QTimer::timeout, this, &EditorPanel::stepSolution);
    setAccessibleName(shownText("EditorPanel", "Level editor"));
    // Keys of the editor's own, none of them the game's.
    for (auto [key, signal] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_S), &EditorPanel::saveAsked},
                               std::pair{QKeySequence(Qt::CTRL | Qt::Key_T), &EditorPanel::testPlayAsked}}) {
        auto* shortcut = new QShortcut(key, this);
        // The keys work only while the panel or one of its children has the focus.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, signal);
    }
}

EditorPanel::~EditorPanel() = default;

QWidget* EditorPanel::makePalette() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(row);
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        auto* button = new QToolButton(row);
        button->setText(shownText("ToolRow", kTools[i].text));
        button->setCheckable(true);
        button->setAutoRaise(true);
        group->addButton(button);
        layout->addWidget(button);
        tools_[i] = button;
        const EditorTool tool = kTools[i].tool;
        // setChecked() does not emit clicked, so chooseTool() can set the buttons without being
        // called again.
        connect(button, &QToolButton::clicked, this, [this, tool] { chooseTool(tool); });
    }
    layout->addStretch();
    tools_[0]->setChecked(true);
    return row;
}

QWidget* EditorPanel::makeActions() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* room = new QPushButton(shownText("EditorPanel", "&Room"), row);
    auto* menu = new QMenu(room);
    for (const RoomRow& r : kRoomEdits) {
        auto run = r.run;
        // editor_ is looked up when the item is chosen, not now, so the menu goes on working after
        // open() has put in a new LevelEditor.
        menu->addAction(shownText("RoomRow", r.text), this, [this, run] { apply(run(*editor_)); });
    }
    room->setMenu(menu);
    layout->addWidget(room);
    // Given a signal, the click is passed on for a listener outside the panel to act on;
    // playSolution is a method and runs here.
    auto add = [&](const QString& text, auto signal) {
        auto* button = new QPushButton(text, row);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, signal);
        return button;
    };
    add(shownText("EditorPanel", "Ge&nerate..."), &EditorPanel::generateAsked);
    add(shownText("EditorPanel", "Test &Play"), &EditorPanel::testPlayAsked);
    playSolution_ = add(shownText("EditorPanel", "Play &Solution"), &EditorPanel::playSolution);
    add(shownText("EditorPanel", "Sa&ve..."), &EditorPanel::saveAsked);
    add(shownText("EditorPanel", "&Back to the Game"), &EditorPanel::leaveAsked);
    layout->addStretch();
    return row;
}

// The LevelEditor has to be replaced before the view that is built on it, and edited() comes last
// so that the checks, the verdict and the cursor's description are made from the new room.
// roomResized is not emitted here, so a caller whose window follows the room's size must refit it.
void EditorPanel::open(EditorGrid grid, std::string title) {
    stopSolution();
    editor_ = std::make_unique<LevelEditor>(std::move(grid));
    title_ = std::move(title);
    // The view keeps a reference: a fresh one for the fresh editor (the scroller deletes the old).
    const bool focused = view_->hasFocus();
    view_ = new EditorView(*editor_, settings_, scroller_);
    view_->setAccessibleName(shownText("EditorPanel", "Room"));
    scroller_->setWidget(view_);
    // The earlier connections belonged to the old view and go with it, so the new one needs its
    // own.
    connect(view_, &EditorView::edited, this, [this](const EditorChange&) { edited(); });
    connect(view_, &EditorView::keyPressed, this, &EditorPanel::keyPressed);
    if (const auto figure = figureOf(editor_->grid())) editor_->setCursor(figure->first, figure->second);
    // The palette still shows the tool of the old LevelEditor; this brings the buttons in line
    // with the new one.
    chooseTool(editor_->tool());
    if (focused || isVisible()) view_->setFocus();
    edited();
}

void EditorPanel::refit() { view_->refit(); }

void EditorPanel::chooseTool(EditorTool tool) {
    editor_->setTool(tool);
    // Unchecking the checked button of an exclusive group has no effect; checking the new one is
    // what clears it, so the loop works in either order.
    for (std::size_t i = 0; i < std::size(kTools); ++i) tools_[i]->setChecked(kTools[i].tool == tool);
}

// Moves first and paints after, so with `paint` the square arrived at is painted and the one left
// behind is not.
void EditorPanel::moveCursor(int rowStep, int colStep, bool paint) {
    // Read before the move, because the view must repaint the old square to clear the cursor from
    // it.
    const int fromRow = editor_->cursorRow(), fromCol = editor_->cursorCol();
    editor_->moveCursor(rowStep, colStep);
    view_->cursorMoved(fromRow, fromCol);
    scroller_->ensureWidgetVisible(view_, 0, 0);
    const QRect square = view_->squareRect(editor_->cursorRow(), editor_->cursorCol());
    // Margins of one square's size around the centre bring the whole square into sight and about
    // half of its neighbours.
    scroller_->ensureVisible(square.center().x(), square.center().y(), square.width(), square.height());
    if (paint) paintAtCursor(false);
    describeCursor();
}

void EditorPanel::paintAtCursor(bool erase) { apply(editor_->paintAtCursor(erase)); }

void EditorPanel::apply(const EditorChange& change) {
    // An empty change leaves a running playback alone and starts no new checks.
    if (change.empty()) return;
    view_->changed(change);
    edited();
    // Comes after edited(), so a listener finds the checks already made for the new shape.
    if (change.wholeRoom) emit roomResized();
}

void EditorPanel::edited() {
    // The solution being played belongs to the room as it was before the edit.
    stopSolution();
    describeCursor();
    checks_ = checkRoom(editor_->grid());
    verdict_->roomChanged(editor_->grid(), checks_);
    updateStatus();
}

QString EditorPanel::checksLine() const {
    QString line = QString::fromStdString(checksText(checks_));
    const std::string verdict = verdict_->text();
    if (!verdict.empty()) line += QLatin1Char(' ') + QString::fromStdString(verdict);
    return line;
}

void EditorPanel::describeCursor() {
    const int row = editor_->cursorRow(), col = editor_->cursorCol();
    // Counts from 1 for the reader: the top left square, row 0 and column 0, is "Row 1, column 1".
    const QString text = shownText("EditorPanel", "Row %1, column %2: %3")
                             .arg(row + 1)
                             .arg(col + 1)
                             .arg(squareName(editor_->grid().at(row, col)));
    // A painting move can come here twice, once through edited(); the second call finds the same
    // text and announces nothing.
    if (view_->accessibleDescription() == text) return;
    view_->setAccessibleDescription(text);
    QAccessibleEvent event(view_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void EditorPanel::updateStatus() {
    const QString line = checksLine();
    // Set before the early return below, so the button follows the solution even when the text
    // stays the same.
    if (playSolution_) playSolution_->setEnabled(!verdict_->solution().empty());
    if (status_->text() == line) return;
    status_->setText(line);
    status_->setAccessibleDescription(line);
    // A screen reader hears the new line as it comes, without moving there.
    QAccessibleEvent event(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent description(status_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    emit statusChanged();
}

void EditorPanel::keyPressed(QKeyEvent* event) {
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        // Qt numbers the digit keys in order, so Key_1 + 4 is Key_5 and picks the fifth row, trash
        // on a can.
        if (key == kTools[i].key || key == Qt::Key_1 + static_cast<int>(i)) {
            chooseTool(kTools[i].tool);
            return;
        }
    }
    switch (key) {
        case Qt::Key_Space: case Qt::Key_Return: case Qt::Key_Enter: paintAtCursor(false); return;
        case Qt::Key_Delete: paintAtCursor(true); return;
        // Arrows come as the window's commands; with Shift they paint on the way.
        case Qt::Key_Up: moveCursor(-1, 0, shift); return;
        case Qt::Key_Down: moveCursor(1, 0, shift); return;
        case Qt::Key_Left: moveCursor(0, -1, shift); return;
        case Qt::Key_Right: moveCursor(0, 1, shift); return;
        // Ignoring the event lets Qt offer the key to the parent widgets.
        default: event->ignore();
    }
}

void EditorPanel::playSolution() {
    if (verdict_->solution().empty()) return;
    played_ = editor_->grid();
    solution_ = verdict_->solution();
    step_ = 0;
    // The view keeps the address of played_, so stepSolution() changes it in place and only has to
    // name the squares to repaint.
    view_->showGrid(&played_);
    playback_.start();
}

void EditorPanel::stopSolution() {
    // After the last step the timer is already stopped but solution_ is still filled; testing both
    // lets the delayed call from stepSolution() bring the room back.
    if (!playback_.isActive() && solution_.empty()) return;
    playback_.stop();
    solution_.clear();
    view_->showGrid(nullptr);
}

void EditorPanel::stepSolution() {
    const auto figure = figureOf(played_);
    int dr = 0, dc = 0;
    // Playback ends at the end of the solution, and also when the copy has no figure or a letter
    // is not a step.
    if (step_ >= solution_.size() || !figure || !stepOf(solution_[step_], dr, dc)) {
        // The last position stays a moment, then the room comes back.
        playback_.stop();
        // If the solution was started again during the pause, the timer is active and this late
        // call must not end the new run.
        QTimer::singleShot(kSolutionStepMs * 4, this, [this] { if (!playback_.isActive()) stopSolution(); });
        return;
    }
    ++step_;
    const auto [r, c] = *figure;
    const int nr = r + dr, nc = c + dc;
    // step_ has already moved on, so a step off the grid is skipped and playback continues with
    // the next letter.
    if (!played_.inside(nr, nc)) return;
    EditorChange change;
    if (played_.at(nr, nc) & CELL_TRASH) {
        if (!played_.inside(nr + dr, nc + dc)) return;
        // Only the trash bit moves. With the figure at row 3, column 3 and the letter R, trash
        // goes from column 4 to column 5; a can bit at column 4 stays, so an empty can shows there
        // once the figure has passed.
        played_.at(nr, nc) &= static_cast<std::uint8_t>(~CELL_TRASH);
        played_.at(nr + dr, nc + dc) |= CELL_TRASH;
        change.squares.push_back(static_cast<std::uint32_t>(played_.index(nr + dr, nc + dc)));
    }
    played_.at(r, c) &= static_cast<std::uint8_t>(~CELL_PLAYER);
    played_.at(nr, nc) |= CELL_PLAYER;
    change.squares.push_back(static_cast<std::uint32_t>(played_.index(r, c)));
    change.squares.push_back(static_cast<std::uint32_t>(played_.index(nr, nc)));
    view_->changed(change);
}
