/*
 * Two stacks hold the edits: undo and redo move one edit between their ends, so kept_ changes only
 * when push adds or drops edits or clear empties both.
 */
#include "game/EditHistory.h"

#include <algorithm>
#include <utility>

std::size_t EditHistory::weight(const Edit& edit) {
    return edit.squares.size() + (edit.before ? edit.before->words.size() : 0) + (edit.after ? edit.after->words.size() : 0);
}

std::uint64_t EditHistory::push(Edit edit) {
    for (const Edit& e : ahead_) kept_ -= weight(e);
    ahead_.clear();
    edit.id = nextId_++;
    kept_ += weight(edit);
    behind_.push_back(std::move(edit));
    // The newest edit always stays, however large.
    std::size_t drop = 0;
    while (kept_ > kKeptSquares && drop + 1 < behind_.size()) kept_ -= weight(behind_[drop++]);
    if (drop > 0) {
        // The newest edit dropped led to the state the oldest kept one starts from, so current()
        // still names it after every undo.
        base_ = behind_[drop - 1].id;
        behind_.erase(behind_.begin(), behind_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    return behind_.back().id;
}

const Edit* EditHistory::undo() {
    if (behind_.empty()) return nullptr;
    ahead_.push_back(std::move(behind_.back()));
    behind_.pop_back();
    return &ahead_.back();
}

const Edit* EditHistory::redo() {
    if (ahead_.empty()) return nullptr;
    behind_.push_back(std::move(ahead_.back()));
    ahead_.pop_back();
    return &behind_.back();
}

void EditHistory::clear() {
    // Read before behind_ is emptied, so the room keeps its state's id.
    base_ = current();
    behind_.clear();
    ahead_.clear();
    kept_ = 0;
}
