#pragma once

#include "game/EditHistory.h"
#include "game/EditorGrid.h"

#include <cstdint>
#include <vector>

// What an edit changed, for the view to repaint: the squares, or the whole room when its shape
// changed. Empty when nothing changed.
struct EditorChange {
    bool wholeRoom = false;
    std::vector<std::uint32_t> squares;  // indices into the grid's words

    bool empty() const { return !wholeRoom && squares.empty(); }
};

// The room being edited, with the palette's tool, the keyboard's cursor and the edit history.
// Every change is an edit that undo takes back; a stroke (press, drag, release) is one edit.
class LevelEditor {
public:
    explicit LevelEditor(EditorGrid grid);

    const EditorGrid& grid() const { return grid_; }
    EditorTool tool() const { return tool_; }
    void setTool(EditorTool tool) { tool_ = tool; }
    int cursorRow() const { return cursorRow_; }
    int cursorCol() const { return cursorCol_; }
    // Moves the cursor by a step, staying inside the room.
    void moveCursor(int rowStep, int colStep);
    void setCursor(int row, int col);

    // A stroke gathers every square painted until it ends into one edit.
    void beginStroke();
    EditorChange endStroke();
    // Lays the tool (or floor, when erasing) on a square; outside a stroke, one edit of its own.
    // The figure tool moves the figure: there is one at most after it.
    EditorChange paint(int row, int col, bool erase = false);
    EditorChange paintAtCursor(bool erase = false) { return paint(cursorRow_, cursorCol_, erase); }

    // Whole-room edits; an empty change when the room stays as it was (at a limit).
    EditorChange resize(GridEdge edge, int delta);
    EditorChange trim();
    EditorChange mirror(bool acrossColumns);
    EditorChange rotate(bool clockwise);
    // Puts a whole new room in, as one edit (a generated room).
    EditorChange replaceRoom(EditorGrid grid);

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    EditorChange undo();
    EditorChange redo();

    // Grows with every change of the room, undo and redo included.
    std::uint64_t revision() const { return revision_; }
    // Whether the room differs from the state last marked saved.
    bool modified() const { return history_.current() != savedState_; }
    void markSaved() { savedState_ = history_.current(); }

private:
    void lay(std::size_t at, std::uint8_t word, std::vector<SquareChange>& into);
    EditorChange commit(std::vector<SquareChange> squares);
    EditorChange wholeEdit(EditorGrid after);
    EditorChange applied(const Edit& edit, bool forward);
    void keepCursorInside();

    EditorGrid grid_;
    EditHistory history_;
    EditorTool tool_ = EditorTool::wall;
    int cursorRow_ = 0, cursorCol_ = 0;
    bool stroking_ = false;
    std::vector<SquareChange> stroke_;
    std::uint64_t revision_ = 0;
    std::uint64_t savedState_ = 0;
};
