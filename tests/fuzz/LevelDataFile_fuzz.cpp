// The level data file: a level loaded from it, played by a string of commands, and completed.
// Input: level index byte, 16-bit command count, one byte per command, then the file itself.
#include "game/LevelComplete.h"
#include "game/LevelLoading.h"
#include "game/Navigation.h"
#include "formats/LevelDataFile.h"
#include "tests/fuzz/BoardChecks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kMaxCommands = 512;

// More cells than a fuzz input can fill, few enough that refusing a large record stays quick.
constexpr std::size_t kCellLimit = 1 << 14;

// The commands of Player first, in its order, then those that put a board in play.
enum class Command { up, down, right, left, none, undo, redo, save, restore, restart, next, previous, count };

struct Saved {
    bool present = false;
    std::vector<Cell> cells;
    std::int16_t row = 0, col = 0;
    std::int32_t moves = 0;
};

void snapshot(const GameSession& session, Saved& saved) {
    saved.present = true;
    saved.cells.assign(session.board.cells.get(), session.board.cells.get() + session.board.cellCount());
    saved.row = session.playerRow;
    saved.col = session.playerCol;
    saved.moves = session.moves;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile levelFile("scrubbix.dat");
    InputReader input(data, size);
    const std::uint8_t level = input.byte();
    const std::size_t commandCount = std::min<std::size_t>(input.u16(), kMaxCommands);
    const auto commands = input.take(commandCount);
    const std::string& path = levelFile.fill(input.rest());

    GameSession session;
    session.cellLimit = kCellLimit;
    session.settings.soundOn = 0;
    session.level = level;
    session.levelDataFile = std::fopen(path.c_str(), "rb");
    FUZZ_CHECK(session.levelDataFile != nullptr);
    std::uint8_t scoreBytes[100] = {};
    session.scoreFile.stream = fmemopen(scoreBytes, sizeof scoreBytes, "w+b");
    FUZZ_CHECK(session.scoreFile.stream != nullptr);

    SilentHost host;
    Player player(session, host);
    Saved saved;
    std::uint8_t commandByte = 0;
    host.onLevelComplete = [&] {
        const LevelCompleteTexts texts = completeLevel(session, host);
        if (texts.outcome == ScoreOutcome::firstCompletion || texts.outcome == ScoreOutcome::newBest) {
            FUZZ_CHECK(texts.storeError == 0);
            const auto moves = static_cast<std::uint32_t>(session.moves);
            FUZZ_CHECK(readBestScore(session.scoreFile, session.level) == std::min<std::uint32_t>(moves, 65535));
        }
        // "Next Level" or "OK", as the command that completed the level says.
        if (commandByte & 0x80) advanceAfterCompletion(session);
        saved.present = false;
    };

    const std::int32_t movesBeforeLoad = session.moves;
    loadLevel(session, host);
    FUZZ_CHECK(!session.board.present() || session.level < kLevelCount);
    FUZZ_CHECK(session.board.present() ? session.moves == 0 : session.moves == movesBeforeLoad);
    checkBoard(session);

    for (const std::uint8_t byte : commands) {
        commandByte = byte;
        const auto command = static_cast<Command>(byte % static_cast<int>(Command::count));
        switch (command) {
            case Command::up:
            case Command::down:
            case Command::right:
            case Command::left:
            case Command::none:
            case Command::undo:
            case Command::redo: player.run(static_cast<Player::Command>(command)); break;
            case Command::save:
                savePosition(session, host);
                if (session.board.present()) snapshot(session, saved);
                break;
            case Command::restore: {
                restorePosition(session, host);
                if (saved.present && session.board.present()) {
                    player.forget();
                    FUZZ_CHECK(session.saved.present());
                    FUZZ_CHECK(std::equal(saved.cells.begin(), saved.cells.end(), session.board.cells.get()));
                    FUZZ_CHECK(session.playerRow == saved.row && session.playerCol == saved.col);
                    FUZZ_CHECK(session.moves == saved.moves);
                }
                break;
            }
            case Command::restart:
            case Command::next:
            case Command::previous: {
                const std::uint16_t levelBefore = session.level;
                if (command == Command::restart) restartLevel(session, host);
                else if (command == Command::next) nextLevel(session, host);
                else previousLevel(session, host);
                // Every load starts afresh: nothing saved, no moves; only Restart keeps the index.
                saved.present = false;
                player.forget();
                FUZZ_CHECK(!session.saved.present());
                FUZZ_CHECK(command == Command::restart ? session.level == levelBefore : session.level < kLevelCount);
                if (session.board.present()) FUZZ_CHECK(session.moves == 0);
                break;
            }
            case Command::count: break;
        }
        checkBoard(session, false);
    }

    std::fclose(session.levelDataFile);
    closeScoreFile(session.scoreFile);
    return 0;
}
