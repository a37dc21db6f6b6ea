#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/PlaybackClock.h"
#include "core/rules/MoveReplay.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

// Plays a move string from the position in play, one move every interval, each through the
// direction command a key would send: an ordinary move that undo takes back, and a completion
// that runs the usual dialog and loads the next board.
class MovePlayback {
public:
    static constexpr std::uint32_t kDefaultIntervalMs = 150;
    // The intervals of the four playback speeds, slow to instant, by the setting's number (0..3).
    static constexpr std::uint32_t kSpeedIntervalsMs[] = {400, kDefaultIntervalMs, 50, 0};
    // The interval of setting `speed`; the normal one for a number out of range.
    static std::uint32_t intervalForSpeed(std::uint8_t speed) {
        return speed < std::size(kSpeedIntervalsMs) ? kSpeedIntervalsMs[speed] : kDefaultIntervalMs;
    }

    enum class End {
        none,       // nothing played yet, or still playing
        completed,  // a move completed the level
        finished,   // every move was made and the level is not complete
        stopped,    // stop() came first: a key, a click, a command
        misfit,     // the next move would not be made as written here; it was not tried
        replaced,   // the board was replaced by something else than a move of the string
    };

    MovePlayback(GameSession& session, GameHost& host, PlaybackClock& clock,
                 std::uint32_t intervalMs = kDefaultIntervalMs);
    ~MovePlayback();
    MovePlayback(const MovePlayback&) = delete;
    MovePlayback& operator=(const MovePlayback&) = delete;

    // Stops what plays and plays `notation` from the figure's square, the first move one
    // interval from now. False, and nothing starts, without a board or for a string that is
    // not notation or holds no move.
    bool start(std::string_view notation);
    // Stops where it is; the moves made stand. Nothing while nothing plays.
    void stop();
    // From the next move on, one move every `intervalMs` (0: each as soon as the last is shown).
    void setIntervalMs(std::uint32_t intervalMs) { intervalMs_ = intervalMs; }
    std::uint32_t intervalMs() const { return intervalMs_; }

    bool playing() const { return playing_; }
    End lastEnd() const { return end_; }
    // Moves of the string made so far.
    std::size_t made() const { return next_; }

private:
    void step();
    void finish(End end);

    GameSession& session_;
    GameHost& host_;
    PlaybackClock& clock_;
    std::uint32_t intervalMs_;
    std::vector<NotedMove> moves_;
    std::size_t next_ = 0;
    std::uint32_t generation_ = 0;  // of the board the moves are played on
    bool playing_ = false;
    End end_ = End::none;
};
