/*
 * Applies edits to the room's grid and records each one so that it can be stepped back and forth.
 * Painting writes to the grid at once; between beginStroke and endStroke the square changes gather
 * in `stroke_` and reach the history as one edit. Whole-room operations build a new grid and pass
 * through wholeEdit, which stores the grids before and after. Undo, redo and whole-room edits
 * close an open stroke first, so the history keeps the order in which the grid changed.
 */
#include "game/LevelEditor.h"

#include "core/rules/CellWords.h"

#include <algorithm>
#include <utility>

LevelEditor::LevelEditor(EditorGrid grid) : grid_(std::move(grid)) {}

void LevelEditor::moveCursor(int rowStep, int colStep) { setCursor(cursorRow_ + rowStep, cursorCol_ + colStep); }

void LevelEditor::setCursor(int row, int col) {
    // The grid needs at least one row and one column: std::clamp is undefined when its upper bound
    // is below its lower.
    cursorRow_ = std::clamp(row, 0, grid_.rows - 1);
    cursorCol_ = std::clamp(col, 0, grid_.columns - 1);
}

void LevelEditor::keepCursorInside() { setCursor(cursorRow_, cursorCol_); }

void LevelEditor::beginStroke() {
    if (stroking_) endStroke();
    stroking_ = true;
    stroke_.clear();
}

EditorChange LevelEditor::endStroke() {
    if (!stroking_) return {};
    stroking_ = false;
    // Squares painted more than once count once, from the first before to the last after.
    std::vector<SquareChange> squares;
    for (const SquareChange& change : stroke_) {
        // With a square going 0 to 2 and later 2 to 3, the one entry kept reads 0 to 3.
        auto same = std::find_if(squares.begin(), squares.end(), [&](const SquareChange& s) { return s.at == change.at; });
        if (same == squares.end()) squares.push_back(change);
        else same->after = change.after;
    }
    stroke_.clear();
    // A square that ended as it began is dropped, so a stroke without net effect adds no undo
    // step.
    std::erase_if(squares, [](const SquareChange& s) { return s.before == s.after; });
    if (squares.empty()) return {};
    history_.push({.squares = std::move(squares), .before = {}, .after = {}, .id = 0});
    // The squares are on screen already; the change is only for the history.
    return {};
}

void LevelEditor::lay(std::size_t at, std::uint8_t word, std::vector<SquareChange>& into) {
    std::uint8_t& square = grid_.words[at];
    if (square == word) return;
    into.push_back({static_cast<std::uint32_t>(at), square, word});
    square = word;
}

EditorChange LevelEditor::paint(int row, int col, bool erase) {
    if (!grid_.inside(row, col)) return {};
    const std::size_t at = grid_.index(row, col);
    std::vector<SquareChange> changes;
    const EditorTool tool = erase ? EditorTool::floor : tool_;
    if (tool == EditorTool::figure) {
        // The figure is lifted from every other square through lay, so undo puts it back where it
        // stood.
        for (std::size_t i = 0; i < grid_.words.size(); ++i)
            if (i != at && (grid_.words[i] & CELL_PLAYER))
                lay(i, static_cast<std::uint8_t>(grid_.words[i] & ~CELL_PLAYER), changes);
    }
    lay(at, paintedWord(tool, grid_.words[at]), changes);
    EditorChange change;
    // Copied before `changes` may be moved into the history below.
    for (const SquareChange& c : changes) change.squares.push_back(c.at);
    if (changes.empty()) return change;
    ++revision_;
    if (stroking_) stroke_.insert(stroke_.end(), changes.begin(), changes.end());
    else history_.push({.squares = std::move(changes), .before = {}, .after = {}, .id = 0});
    return change;
}

EditorChange LevelEditor::wholeEdit(EditorGrid after) {
    if (stroking_) endStroke();
    if (after == grid_) return {};
    Edit edit;
    // Both grids are kept whole, since square indices mean nothing across a change of shape.
    edit.before = grid_;
    edit.after = after;
    history_.push(std::move(edit));
    grid_ = std::move(after);
    keepCursorInside();
    ++revision_;
    return {.wholeRoom = true, .squares = {}};
}

EditorChange LevelEditor::resize(GridEdge edge, int delta) {
    std::optional<EditorGrid> after = resized(grid_, edge, delta);
    // `delta` may be negative: a cursor in row 0 goes to -1 when the top row is cut, and wholeEdit
    // clamps it to 0.
    if (!after) return {};
    // The cursor stays on the square it was on.
    if (edge == GridEdge::top) cursorRow_ += delta;
    if (edge == GridEdge::left) cursorCol_ += delta;
    return wholeEdit(std::move(*after));
}

EditorChange LevelEditor::trim() { return wholeEdit(trimmed(grid_)); }
EditorChange LevelEditor::mirror(bool acrossColumns) { return wholeEdit(mirrored(grid_, acrossColumns)); }
EditorChange LevelEditor::rotate(bool clockwise) { return wholeEdit(rotated(grid_, clockwise)); }
EditorChange LevelEditor::replaceRoom(EditorGrid grid) { return wholeEdit(std::move(grid)); }

EditorChange LevelEditor::applied(const Edit& edit, bool forward) {
    ++revision_;
    // A filled `before` marks a whole-room edit, whose `after` is filled too; otherwise the
    // squares carry the change.
    if (edit.before) {
        grid_ = forward ? *edit.after : *edit.before;
        keepCursorInside();
        return {.wholeRoom = true, .squares = {}};
    }
    EditorChange change;
    for (const SquareChange& s : edit.squares) {
        grid_.words[s.at] = forward ? s.after : s.before;
        change.squares.push_back(s.at);
    }
    return change;
}

EditorChange LevelEditor::undo() {
    // Ended first, a stroke that changed something is itself what this undo takes back.
    if (stroking_) endStroke();
    const Edit* edit = history_.undo();
    return edit ? applied(*edit, false) : EditorChange{};
}

EditorChange LevelEditor::redo() {
    if (stroking_) endStroke();
    const Edit* edit = history_.redo();
    return edit ? applied(*edit, true) : EditorChange{};
}
