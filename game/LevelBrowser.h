#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "formats/CollectionFile.h"
#include "formats/SolutionFile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How far the player got through a set of levels: the levels solved of all that can be played.
struct LevelProgress {
    std::size_t solved = 0;
    std::size_t total = 0;
};
// "Solved N of M", in the player's language.
std::string progressText(LevelProgress progress);

// One level as the browser shows it.
struct BrowserEntry {
    std::size_t index = 0;  // 0-based, in the set
    std::string title;      // the collection's title, or "Level N"
    bool playable = true;
    bool solved = false;
    std::uint32_t bestMoves = 0;    // 0 when not known
    std::uint32_t bestPushes = 0;   // the pushes of the best completion's kept solution; 0 when not known
    std::uint32_t optimumMoves = 0; // the proven shortest solution; 0 when not known
    std::uint32_t optimumPushes = 0;
};

// The picture of one level as it starts: its size, the figure, and the cell words row-major.
struct LevelPicture {
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    std::uint16_t playerRow = 0;
    std::uint16_t playerCol = 0;
    const std::uint8_t* squares = nullptr;  // owned by the browser; null for a level that cannot be shown
};

// Every level of the set in play: the open collection, else the built-in levels. What it shows
// is read when it is made (the records and kept solutions once, not per level); a level's entry
// is worked out when asked for, so that a collection of 10,000 levels opens at once.
class LevelBrowser {
public:
    explicit LevelBrowser(GameSession& session);

    std::size_t size() const { return count_; }
    bool builtIn() const { return collection_ == nullptr; }
    // The name the set goes by: the collection's file name, or empty for the built-in levels.
    const std::string& setName() const { return fileName_; }
    // The level in play, when it belongs to this set.
    std::optional<std::size_t> current() const { return current_; }

    BrowserEntry entry(std::size_t index) const;
    LevelPicture picture(std::size_t index) const;
    LevelProgress progress() const;

    // Plays level `index` from its start, as choosing it in a list does. False, changing nothing,
    // for an index outside the set or a level that cannot be played.
    bool open(GameSession& session, GameHost& host, std::size_t index) const;

private:
    std::uint64_t keyOf(std::size_t index) const;

    GameSession& session_;
    std::shared_ptr<const LevelCollection> collection_;
    std::string fileName_;
    std::size_t count_ = 0;
    std::optional<std::size_t> current_;
    // The built-in levels as read, a level that cannot be read with no rows.
    std::vector<CollectionLevel> builtIn_;
    std::map<std::uint64_t, std::uint32_t> records_;
    std::map<SolutionKey, std::uint32_t> keptPushes_;
    mutable std::vector<std::uint64_t> keys_;  // worked out at the first need
};

// The progress through the set in play, for the status bar: the open collection, else the
// built-in levels. Reads the scores and records: ask at a level change, not at every move.
LevelProgress progressInPlay(GameSession& session);
