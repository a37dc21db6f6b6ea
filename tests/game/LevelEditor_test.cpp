/*
 * Checks a room editor by running small rooms through painting, resizing, mirroring, rotating,
 * trimming and undo, then comparing pictures. roomOf builds a grid from a text drawing and
 * drawingOf turns it back into text, so expectations read as rooms. An edit returns a change that
 * either lists the squares to repaint or marks the whole room. Edits that alter something go onto
 * one history, which undo, redo and the modified flag all depend on.
 */
#include "game/LevelEditor.h"

#include "tests/support/EditorRooms.h"

#include <gtest/gtest.h>

namespace {

// Four rows by five columns, counted from 0: the figure stands at (1,1), the trash at (1,2) and
// the can at (1,3).
constexpr const char* kRoom = "#####\n"
                              "#@$.#\n"
                              "#   #\n"
                              "#####";

struct ToolCase {
    EditorTool tool;
    char on;      // what the square held
    char leaves;  // what the tool leaves there
};

TEST(LevelEditor, EachToolLeavesItsSquareAndKeepsACanUnderAFigureOrPiece) {
    // A can survives under what is put on it: '.' becomes '*' under trash and '+' under the
    // figure. A '$' is not kept, so it gives way to '@' or '.'.
    const ToolCase cases[] = {
        {EditorTool::wall, ' ', '#'},       {EditorTool::wall, '*', '#'},    {EditorTool::floor, '#', ' '},
        {EditorTool::floor, '*', ' '},      {EditorTool::trash, ' ', '$'},   {EditorTool::trash, '.', '*'},
        {EditorTool::can, ' ', '.'},        {EditorTool::can, '$', '.'},     {EditorTool::trashOnCan, ' ', '*'},
        {EditorTool::figure, ' ', '@'},     {EditorTool::figure, '.', '+'},  {EditorTool::figure, '$', '@'},
        {EditorTool::outside, '#', '~'},
    };
    for (const ToolCase& c : cases) {
        // The leading std::string makes + append the character; on a bare literal it would move
        // the pointer. The tested square lands in the middle of a 3x3 room, at (1,1).
        LevelEditor editor(roomOf(std::string("###\n#") + c.on + "#\n###"));
        editor.setTool(c.tool);
        const EditorChange change = editor.paint(1, 1);
        EXPECT_EQ(editorLetter(editor.grid().at(1, 1)), c.leaves) << c.on << " -> " << c.leaves;
        EXPECT_FALSE(change.wholeRoom);
        // These rooms have no figure elsewhere to clear, so even the figure tool changes just the
        // painted square.
        EXPECT_EQ(change.squares.size(), c.on == c.leaves ? 0u : 1u);
    }
}

TEST(LevelEditor, TheFigureToolMovesTheFigureAndOneUndoPutsItBack) {
    LevelEditor editor(roomOf(kRoom));
    editor.setTool(EditorTool::figure);
    // A room keeps a single figure, so placing it at (2,3) also clears (1,1). Both changes belong
    // to one edit, which is why one undo is enough.
    const EditorChange change = editor.paint(2, 3);
    EXPECT_EQ(drawingOf(editor.grid()), "#####\n# $.#\n#  @#\n#####");
    EXPECT_EQ(change.squares.size(), 2u);  // only the two squares repaint
    editor.undo();
    EXPECT_EQ(drawingOf(editor.grid()), kRoom);
}

TEST(LevelEditor, ErasingLeavesFloorWhateverTheTool) {
    LevelEditor editor(roomOf(kRoom));
    editor.setTool(EditorTool::wall);
    // The third argument asks for erasing and overrides the wall tool. Trash and figure alike
    // become floor.
    editor.paint(1, 2, true);
    editor.paint(1, 1, true);
    EXPECT_EQ(drawingOf(editor.grid()), "#####\n#  .#\n#   #\n#####");
}

TEST(LevelEditor, AStrokeIsOneEditAndSquaresPaintedTwiceCountOnce) {
    LevelEditor editor(roomOf(kRoom));
    editor.setTool(EditorTool::wall);
    // Paints between beginStroke and endStroke join into one undo step.
    editor.beginStroke();
    editor.paint(2, 1);
    editor.paint(2, 2);
    // The second visit finds a wall already at (2,1). Undo must still bring back the floor from
    // before the first visit, and the square counts once: three squares, not four.
    editor.paint(2, 1);
    editor.paint(2, 3);
    editor.endStroke();
    EXPECT_EQ(drawingOf(editor.grid()), "#####\n#@$.#\n#####\n#####");
    const EditorChange undone = editor.undo();
    EXPECT_EQ(drawingOf(editor.grid()), kRoom);
    EXPECT_EQ(undone.squares.size(), 3u);
    EXPECT_FALSE(editor.canUndo());
    editor.redo();
    EXPECT_EQ(drawingOf(editor.grid()), "#####\n#@$.#\n#####\n#####");
}

TEST(LevelEditor, AStrokeThatChangesNothingLeavesNoEdit) {
    LevelEditor editor(roomOf(kRoom));
    editor.setTool(EditorTool::wall);
    editor.beginStroke();
    // (0,0) is a wall already, so the stroke ends with nothing to record. An empty edit in the
    // history would make undo appear to do nothing and would mark the room as modified.
    editor.paint(0, 0);
    editor.endStroke();
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.modified());
}

struct ResizeCase {
    GridEdge edge;
    int delta;
    const char* result;
};

TEST(LevelEditor, ResizesAtEveryEdge) {
    // A positive delta adds outside squares '~' at the edge and a negative one cuts squares off,
    // whatever they hold: right by -2 turns "#@$.#" into "#@$".
    const ResizeCase cases[] = {
        {GridEdge::top, 1, "~~~~~\n#####\n#@$.#\n#   #\n#####"},
        {GridEdge::bottom, 1, "#####\n#@$.#\n#   #\n#####\n~~~~~"},
        {GridEdge::left, 1, "~#####\n~#@$.#\n~#   #\n~#####"},
        {GridEdge::right, 2, "#####~~\n#@$.#~~\n#   #~~\n#####~~"},
        {GridEdge::top, -1, "#@$.#\n#   #\n#####"},
        {GridEdge::bottom, -1, "#####\n#@$.#\n#   #"},
        {GridEdge::left, -1, "####\n@$.#\n   #\n####"},
        {GridEdge::right, -2, "###\n#@$\n#  \n###"},
    };
    for (const ResizeCase& c : cases) {
        LevelEditor editor(roomOf(kRoom));
        const EditorChange change = editor.resize(c.edge, c.delta);
        EXPECT_TRUE(change.wholeRoom);
        EXPECT_EQ(drawingOf(editor.grid()), c.result) << static_cast<int>(c.edge) << " " << c.delta;
        // Undoing a cut has to bring back the lost squares, so the edit must remember their
        // contents and not just the delta.
        editor.undo();
        EXPECT_EQ(drawingOf(editor.grid()), kRoom);
    }
}

TEST(LevelEditor, ARoomNeverShrinksBelowThreeRowsOrColumns) {
    // Three by three is the smallest size, so both calls are refused with an empty change and
    // leave nothing to undo.
    LevelEditor editor(roomOf("###\n#@#\n###"));
    EXPECT_TRUE(editor.resize(GridEdge::top, -1).empty());
    EXPECT_TRUE(editor.resize(GridEdge::right, -1).empty());
    EXPECT_FALSE(editor.canUndo());
}

TEST(LevelEditor, TheCursorStaysOnItsSquareWhenRowsComeAboveAndInsideWhenTheRoomShrinks) {
    LevelEditor editor(roomOf(kRoom));
    // Row 3 is the last of four. Two rows on top shift the cursor to 5 of 0 to 5; cutting three at
    // the bottom leaves rows 0 to 2 and pulls it back to 2. Moves beyond an edge stop there as
    // well.
    editor.setCursor(3, 4);
    editor.resize(GridEdge::top, 2);
    EXPECT_EQ(editor.cursorRow(), 5);
    editor.resize(GridEdge::bottom, -3);
    EXPECT_EQ(editor.cursorRow(), 2);
    editor.moveCursor(-9, 9);
    EXPECT_EQ(editor.cursorRow(), 0);
    EXPECT_EQ(editor.cursorCol(), 4);
}

TEST(LevelEditor, TrimsToTheWalls) {
    // The margin mixes '~' with plain floor. Trim must drop both kinds, since only the walls bound
    // the 4x4 room that remains.
    LevelEditor editor(roomOf("~~~~~~~\n"
                              "~ #### \n"
                              "~ #@.# \n"
                              "~ #$ # \n"
                              "~ #### \n"
                              "       "));
    editor.trim();
    EXPECT_EQ(drawingOf(editor.grid()), "####\n#@.#\n#$ #\n####");
}

TEST(LevelEditor, MirrorsAndRotates) {
    // Five rows by four columns with no symmetry, so a wrong direction or a missed swap of height
    // and width shows in the result.
    const EditorGrid room = roomOf("####\n#@$#\n#. #\n#  #\n####");
    // The flag goes to mirror or rotate. True mirrors left to right or turns clockwise; false
    // mirrors top to bottom or turns anticlockwise.
    struct Case {
        bool mirror, flag;
        const char* result;
    } cases[] = {
        {true, true, "####\n#$@#\n# .#\n#  #\n####"},
        {true, false, "####\n#  #\n#. #\n#@$#\n####"},
        {false, true, "#####\n# .@#\n#  $#\n#####"},
        {false, false, "#####\n#$  #\n#@. #\n#####"},
    };
    for (const Case& c : cases) {
        LevelEditor editor(room);
        if (c.mirror) editor.mirror(c.flag);
        else editor.rotate(c.flag);
        EXPECT_EQ(drawingOf(editor.grid()), c.result);
    }
    LevelEditor editor(room);
    for (int i = 0; i < 4; ++i) editor.rotate(true);
    EXPECT_EQ(editor.grid(), room);
}

TEST(LevelEditor, UndoAndRedoWalkEveryKindOfEditBothWays) {
    LevelEditor editor(roomOf(kRoom));
    // Holds the drawing after each edit with the start at index 0, so states[i - 1] is what
    // undoing edit i must give.
    std::vector<std::string> states{drawingOf(editor.grid())};
    editor.setTool(EditorTool::can);
    editor.paint(2, 1);
    states.push_back(drawingOf(editor.grid()));
    editor.resize(GridEdge::right, 1);
    states.push_back(drawingOf(editor.grid()));
    editor.mirror(true);
    states.push_back(drawingOf(editor.grid()));
    editor.rotate(false);
    states.push_back(drawingOf(editor.grid()));
    // The outside column added by the resize, since mirrored and turned, is what trim cuts here.
    editor.trim();
    states.push_back(drawingOf(editor.grid()));
    // Stopping at i > 0 keeps the unsigned index from wrapping below zero.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(editor.canUndo());
        editor.undo();
        EXPECT_EQ(drawingOf(editor.grid()), states[i - 1]);
    }
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.modified());
    for (std::size_t i = 1; i < states.size(); ++i) {
        editor.redo();
        EXPECT_EQ(drawingOf(editor.grid()), states[i]);
    }
    EXPECT_FALSE(editor.canRedo());
}

TEST(LevelEditor, ANewEditDropsWhatRedoWouldHaveMade) {
    LevelEditor editor(roomOf(kRoom));
    editor.setTool(EditorTool::wall);
    editor.paint(2, 1);
    editor.undo();
    // Editing after an undo starts a new branch: the wall at (2,1) can no longer be redone, and
    // only (2,2) is walled.
    editor.paint(2, 2);
    EXPECT_FALSE(editor.canRedo());
    EXPECT_EQ(drawingOf(editor.grid()), "#####\n#@$.#\n# # #\n#####");
}

TEST(LevelEditor, ModifiedFollowsTheSavedStateThroughUndo) {
    LevelEditor editor(roomOf(kRoom));
    editor.setTool(EditorTool::wall);
    editor.paint(2, 1);
    EXPECT_TRUE(editor.modified());
    editor.markSaved();
    EXPECT_FALSE(editor.modified());
    // The saved mark is a place in the history. Stepping back from it counts as modified even
    // though the room equals the one first opened, and redo returns to the mark.
    editor.undo();
    EXPECT_TRUE(editor.modified());
    editor.redo();
    EXPECT_FALSE(editor.modified());
}

}  // namespace
