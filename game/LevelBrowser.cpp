/*
 * Presents the set of levels in play, a collection or else the built-in levels, as entries,
 * pictures and a count of solved ones, and puts a chosen level in play. The constructor settles
 * which set it is and gathers collection records and push counts, so those stay as they were then,
 * while built-in best scores are read from the score file at each request. Levels are addressed by
 * 0-based index, and content keys tie them to their records and kept solutions.
 */
#include "game/LevelBrowser.h"

#include "game/CollectionPlay.h"
#include "game/LevelLoading.h"
#include "game/PlayedLevel.h"
#include "game/ShippedOptima.h"
#include "core/rules/CellWords.h"
#include "core/text/Localised.h"
#include "formats/LevelDataFile.h"
#include "formats/ScoreFile.h"

#include <algorithm>

namespace {

// Capital letters mark the pushes in move notation, so "rrUUl" has 2.
std::uint32_t pushesOf(const std::string& moves) {
    return static_cast<std::uint32_t>(std::count_if(moves.begin(), moves.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// A built-in level as a collection holds its levels, so that both draw alike.
CollectionLevel builtInLevel(GameSession& session, std::uint16_t level) {
    CollectionLevel out;
    Board board;
    std::int16_t row = 0, col = 0;
    // An unreadable level still takes its place in the list, so index and level number stay in
    // step. Its squares stay empty, which keyOf() and picture() test for.
    if (!readLevelRecord(session.levelDataFile, level, session.cellLimit, board, row, col)) {
        out.reason = "cannot be read";
        return out;
    }
    // The board holds its last indices, not its size: a lastRow of 7 means 8 rows.
    out.rows = static_cast<std::uint16_t>(board.lastRow + 1);
    out.columns = static_cast<std::uint16_t>(board.lastCol + 1);
    out.playerRow = static_cast<std::uint16_t>(row);
    out.playerCol = static_cast<std::uint16_t>(col);
    out.squares.resize(board.cellCount());
    for (std::size_t i = 0; i < out.squares.size(); ++i)
        out.squares[i] = static_cast<std::uint8_t>(wordFromCell(board.cells[i]));
    return out;
}

}  // namespace

std::string progressText(LevelProgress progress) {
    return formatted(localisedFormat("LevelBrowser", "Solved %lu of %lu"), static_cast<unsigned long>(progress.solved),
                     static_cast<unsigned long>(progress.total));
}

LevelBrowser::LevelBrowser(GameSession& session) : session_(session) {
    if (session.played.inCollection()) {
        collection_ = session.played.collection;
        fileName_ = session.played.fileName;
        count_ = collection_->levels.size();
        current_ = session.played.index;
        records_ = session.records.allBest();
    } else {
        count_ = kLevelCount;
        builtIn_.reserve(kLevelCount);
        for (std::uint16_t level = 0; level < kLevelCount; ++level) builtIn_.push_back(builtInLevel(session, level));
        // With a text level in play the built-in levels are listed but none of them is the current
        // one, so current_ keeps its initial value.
        if (session.played.source == LevelSource::builtIn && session.level < kLevelCount) current_ = session.level;
    }
    for (const auto& [key, moves] : session.solutions.all()) keptPushes_.emplace(key, pushesOf(moves));
}

std::uint64_t LevelBrowser::keyOf(std::size_t index) const {
    // The keys of the whole set are worked out at the first request and kept; an empty keys_ means
    // that has not happened yet. The index is not checked here, so callers must keep it below
    // count_.
    if (keys_.empty()) {
        keys_.resize(count_);
        for (std::size_t i = 0; i < count_; ++i) {
            const CollectionLevel& level = collection_ ? collection_->levels[i] : builtIn_[i];
            keys_[i] = level.squares.empty() ? 0 : levelContentKey(level.rows, level.columns, level.squares.data());
        }
    }
    return keys_[index];
}

BrowserEntry LevelBrowser::entry(std::size_t index) const {
    BrowserEntry out;
    if (index >= count_) return out;
    const CollectionLevel& level = collection_ ? collection_->levels[index] : builtIn_[index];
    out.index = index;
    out.playable = level.playable();
    out.title = collection_ ? level.title
                            : formatted(localisedFormat("LevelBrowser", "Level %lu"), static_cast<unsigned long>(index + 1));
    // A level that cannot be played keeps its index and title but gets no scores.
    if (!out.playable) return out;
    const std::uint64_t key = keyOf(index);
    // Built-in number 0 marks a level from a file. Built-in levels count from 1, so index 0
    // becomes number 1 below, matching the keys under which solutions are kept.
    SolutionKey solutionKey{.builtInLevel = 0, .content = key};
    if (collection_) {
        const auto record = records_.find(key);
        if (record != records_.end()) out.bestMoves = record->second;
    } else {
        const auto number = static_cast<std::uint16_t>(index + 1);
        out.bestMoves = readBestScore(session_.scoreFile, static_cast<std::uint16_t>(index));
        solutionKey.builtInLevel = number;
        if (const auto optimum = shippedOptimum(number, key)) {
            out.optimumMoves = optimum->moves;
            out.optimumPushes = optimum->pushes;
        }
    }
    out.solved = out.bestMoves != 0;
    // The score alone decides whether a level is solved; a kept solution without a best score
    // shows no pushes.
    if (const auto kept = keptPushes_.find(solutionKey); out.solved && kept != keptPushes_.end())
        out.bestPushes = kept->second;
    return out;
}

LevelPicture LevelBrowser::picture(std::size_t index) const {
    if (index >= count_) return {};
    const CollectionLevel& level = collection_ ? collection_->levels[index] : builtIn_[index];
    if (level.squares.empty()) return {};
    // The picture points at the level's own squares, so it must not be used after the browser is
    // gone.
    return {.rows = level.rows, .columns = level.columns, .playerRow = level.playerRow, .playerCol = level.playerCol,
            .squares = level.squares.data()};
}

LevelProgress LevelBrowser::progress() const {
    LevelProgress out;
    for (std::size_t i = 0; i < count_; ++i) {
        const CollectionLevel& level = collection_ ? collection_->levels[i] : builtIn_[i];
        // Unplayable levels count neither as solved nor in the total: of 10 levels with 2
        // unplayable and 3 solved, this gives 3 of 8. Collection levels of equal content share a
        // key, so one record solves them all.
        if (!level.playable()) continue;
        ++out.total;
        if (collection_ ? records_.count(keyOf(i)) != 0
                        : readBestScore(session_.scoreFile, static_cast<std::uint16_t>(i)) != 0)
            ++out.solved;
    }
    return out;
}

bool LevelBrowser::open(GameSession& session, GameHost& host, std::size_t index) const {
    if (index >= count_) return false;
    if (collection_) {
        if (!collection_->levels[index].playable()) return false;
        loadCollectionLevel(session, host, collection_, fileName_, index);
        // Whether the load worked is read from the session, which must now stand at this very
        // index.
        return session.played.inCollection() && session.played.index == index;
    }
    if (!builtIn_[index].playable()) return false;
    // Must be set before the load, as loadLevel() is given no index and finds the level through
    // the session.
    session.level = static_cast<std::uint16_t>(index);
    loadLevel(session, host);
    return session.board.present();
}

LevelProgress progressInPlay(GameSession& session) {
    LevelProgress out;
    // A text level in play also gets the built-in count. The total is the full kLevelCount, as the
    // level data file is not read here to find levels that cannot be played.
    if (!session.played.inCollection()) {
        out.total = kLevelCount;
        for (std::uint16_t level = 0; level < kLevelCount; ++level) out.solved += readBestScore(session.scoreFile, level) != 0 ? 1 : 0;
        return out;
    }
    const auto records = session.records.allBest();
    for (const CollectionLevel& level : session.played.collection->levels) {
        if (!level.playable()) continue;
        ++out.total;
        out.solved += records.count(levelContentKey(level.rows, level.columns, level.squares.data()));
    }
    return out;
}
