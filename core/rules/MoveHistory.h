#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The moves made on the board in play since it was put there, one byte each, and behind them the
// moves taken back since the last new one. Storing moves, not boards, keeps a million moves at
// about a megabyte whatever the board's size.
class MoveHistory {
public:
    struct Move {
        std::uint8_t direction = 0;     // 0 up, 1 down, 2 right, 3 left
        bool push = false;              // the move pushed the trash ahead of it
        std::uint16_t facingBefore = 0; // the facing before the move's command, 0..7
    };

    // Forgets every move and makes room for the first few thousand. Keeps the storage, unless a
    // long game made it large.
    void clear();
    // A new move: drops the moves taken back, then keeps this one. Allocates only when the room
    // made by clear() is used up, and then doubles it, so the cost per move stays constant. When
    // memory runs out the history is forgotten instead: the move stands, nothing before it undoes.
    void record(Move move);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < moves_.size(); }
    // The move to take back, newest first; only while canUndo().
    Move undo() { return decode(moves_[--done_]); }
    // The move to make again, oldest taken back first; only while canRedo(). Its undo will bring
    // back `facingNow`, the facing just before the redo (a blocked key may have turned the figure).
    Move redo(std::uint16_t facingNow) {
        std::uint8_t& byte = moves_[done_++];
        byte = static_cast<std::uint8_t>((byte & 7u) | (facingNow & 7u) << 3);
        return decode(byte);
    }

    std::size_t done() const { return done_; }
    // The move made `index` moves after the start, oldest first; only for index < done().
    Move at(std::size_t index) const { return decode(moves_[index]); }
    std::size_t undone() const { return moves_.size() - done_; }
    // Bytes of storage held for the moves.
    std::size_t bytesHeld() const { return moves_.capacity(); }

private:
    static Move decode(std::uint8_t byte) {
        return {.direction = static_cast<std::uint8_t>(byte & 3u),
                .push = (byte & 4u) != 0,
                .facingBefore = static_cast<std::uint16_t>(byte >> 3 & 7u)};
    }

    std::vector<std::uint8_t> moves_;
    std::size_t done_ = 0;
};
