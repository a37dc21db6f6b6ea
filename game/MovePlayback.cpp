/*
 * Plays a move string by chaining single timer calls: start arms the clock, and step makes one
 * move and arms it again until finish records why play ended. The board's generation, noted at the
 * start, shows whether the moves still belong to the board in play.
 */
#include "game/MovePlayback.h"

#include "game/Moves.h"

namespace {

// By MoveHistory's direction numbers.
constexpr std::uint16_t kCommands[] = {CMD_UP, CMD_DOWN, CMD_RIGHT, CMD_LEFT};

}  // namespace

MovePlayback::MovePlayback(GameSession& session, GameHost& host, PlaybackClock& clock, std::uint32_t intervalMs)
    : session_(session), host_(host), clock_(clock), intervalMs_(intervalMs) {}

// A waiting call holds this object's address, so it must not outlive the object.
MovePlayback::~MovePlayback() { clock_.cancel(); }

bool MovePlayback::start(std::string_view notation) {
    stop();
    auto moves = parseNotation(notation);
    if (!moves || moves->empty() || !session_.board.present()) return false;
    moves_ = std::move(*moves);
    next_ = 0;
    generation_ = session_.boardGeneration;
    playing_ = true;
    end_ = End::none;
    clock_.callAfter(intervalMs_, [this] { step(); });
    return true;
}

void MovePlayback::stop() {
    if (playing_) finish(End::stopped);
}

void MovePlayback::finish(End end) {
    clock_.cancel();
    playing_ = false;
    end_ = end;
}

void MovePlayback::step() {
    if (!playing_) return;
    if (session_.boardGeneration != generation_ || !session_.board.present()) {
        finish(End::replaced);
        return;
    }
    const NotedMove move = moves_[next_];
    // Tested first because onDirection turns the figure even when the move is blocked.
    if (!fits(session_.board, session_.playerRow, session_.playerCol, move)) {
        finish(End::misfit);
        return;
    }
    ++next_;
    // The completion's dialog runs inside this call, and a stop may come while it does.
    onDirection(session_, host_, kCommands[move.direction]);
    // Tested before playing_, so a stop during the dialog of a completing move still ends as
    // completed.
    if (session_.boardGeneration != generation_) {
        finish(End::completed);
        return;
    }
    if (!playing_) return;
    if (next_ == moves_.size()) {
        finish(End::finished);
        return;
    }
    clock_.callAfter(intervalMs_, [this] { step(); });
}
