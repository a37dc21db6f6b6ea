#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/SolverRuns.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

// After every push, a check in the background whether the position can still be won. Only a
// search that exhausted every way counts as lost; one stopped at its limit says unknown. A lost
// position marks the pieces to blame (or the board) and finds the newest position of the history
// proven winnable, for "Undo to Last Winnable Position".
class SolvabilityWatch {
public:
    static constexpr double kCheckSeconds = 1;

    enum class Verdict { unknown, winnable, lost };

    SolvabilityWatch(GameSession& session, GameHost& host, SolverRuns& runs, AssistNotes& notes);

    // Follows the setting; turned off, the marks go and nothing more is checked.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // After anything that may have changed the position; nothing when the pieces and the
    // figure's area are as before.
    void positionChanged();

    // The verdict on the position in play, once known.
    std::optional<Verdict> verdict() const;
    // Whether "Undo to Last Winnable Position" has somewhere to go.
    bool canUndoToWinnable() const;
    // Takes back, as ordinary undos, the moves since the newest position proven winnable.
    void undoToWinnable();

private:
    // The pieces' squares and the lowest square of the figure's area: what solvability depends on.
    using Key = std::string;
    struct Position {
        Puzzle puzzle;
        Key key;
    };
    static Key keyOf(const Puzzle& puzzle);
    void check(Puzzle puzzle, Key key);
    void judged(const Key& key, const SolveResult& result);
    void showLost();
    // Walks back through the history from the position in play to the newest position proven
    // winnable; starts a check of the first one not yet judged on the way.
    void findWinnable();

    GameSession& session_;
    GameHost& host_;
    SolverRuns& runs_;
    AssistNotes& notes_;
    bool enabled_ = false;
    std::uint32_t generation_ = 0;
    std::uint64_t stamp_ = 0;
    std::optional<Position> current_;
    std::unordered_map<Key, Verdict> verdicts_;
    std::optional<std::size_t> winnableDepth_;  // of the history, while the position in play is lost
};
