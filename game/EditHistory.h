#pragma once

#include "game/EditorGrid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One square an edit changed.
struct SquareChange {
    std::uint32_t at = 0;  // index into the grid's words
    std::uint8_t before = 0, after = 0;
};

// One edit as undo and redo need it: the squares it changed, or, when it changed the room's
// shape, the whole room before and after.
struct Edit {
    std::vector<SquareChange> squares;
    std::optional<EditorGrid> before, after;
    std::uint64_t id = 0;  // names the state the edit leads to
};

// The edits behind and ahead of the room as it stands. A new edit drops those ahead. The oldest
// go once the kept edits hold more than kKeptSquares squares between them.
class EditHistory {
public:
    static constexpr std::size_t kKeptSquares = 64u * 1024u * 1024u;

    // Keeps `edit` as the newest, giving it a fresh id; returns that id.
    std::uint64_t push(Edit edit);
    bool canUndo() const { return !behind_.empty(); }
    bool canRedo() const { return !ahead_.empty(); }
    // The edit to take back, moved ahead; null when there is none.
    const Edit* undo();
    // The edit to make again, moved behind; null when there is none.
    const Edit* redo();
    // The id of the state the room is in: 0 for the state it was opened in.
    std::uint64_t current() const { return behind_.empty() ? base_ : behind_.back().id; }
    void clear();

private:
    static std::size_t weight(const Edit& edit);
    std::vector<Edit> behind_, ahead_;
    std::uint64_t nextId_ = 1;
    std::uint64_t base_ = 0;  // the state before the oldest edit kept
    std::size_t kept_ = 0;
};
