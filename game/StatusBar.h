#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct GameSession;

// The status bar under the board as plain texts; the shell only lays them out.
struct StatusBarTexts {
    std::string level;     // what is in play: "Level 3", a collection's level with its title, a file's name
    std::string moves;     // "Moves: 12", counted on this level
    std::string pushes;    // "Pushes: 3"
    std::string best;      // the level's best by moves and by pushes where known, "Best: none yet" else
    std::string note;      // the newest note: the solver's, or what a command did that shows nothing
    std::string progress;  // the open collection's progress; empty while nobody tells it
};

// What the bar keeps between its texts; part of the session.
struct StatusBarState {
    std::string note;
    // The open collection's progress ("Solved 3 of 20"), counted with the bests; none hides it.
    std::optional<std::string> progress;

    // The bests as read for the board of generation `bestsGeneration`; read again for a new board.
    std::uint32_t bestsGeneration = 0;
    bool bestsRead = false;
    std::uint32_t bestMoves = 0;   // 0: none known
    std::uint32_t bestPushes = 0;  // 0: none known
};

// The texts for the session as it stands. The level's bests are read from the player's files once
// per board put in play (a completion loads the board again, so a new best shows at once); a move
// reads no file.
StatusBarTexts statusBarTexts(GameSession& session);
// The same into `texts`, whose strings are used again: a move allocates nothing for them.
void statusBarTexts(GameSession& session, StatusBarTexts& texts);

// A note in the bar until the next one or clearStatusNote(); `text` is shown as given.
void setStatusNote(GameSession& session, std::string text);
void clearStatusNote(GameSession& session);
// The bests are read again with the next texts (after a best was stored without a reload).
void forgetStatusBests(GameSession& session);
