// The text level file: opened through the file dialog, then played by a string of commands.
// Input: command count byte, one byte per command, then the file itself.
#include "game/LevelLoading.h"
#include "game/StatusText.h"
#include "game/TextLevelHost.h"
#include "tests/fuzz/BoardChecks.h"

namespace {

// Wide boards load from a few lines; this many cells is plenty and stays quick.
constexpr std::size_t kCellLimit = 1 << 16;

// The dialog ends with OK on the input's file; a message box would only be a refused file.
class ChoosingHost : public TextLevelHost {
public:
    explicit ChoosingHost(std::string path) : path_(std::move(path)) {}
    int messages = 0;

    FileDialogResult runOpenFileDialog(const FileDialogSetup&) override {
        return {.shown = true, .ok = true, .path = path_};
    }
    void showMessage(MessageOwner, int, bool) override { ++messages; }
    void showText(MessageOwner, const std::string&, bool) override { ++messages; }
    std::optional<std::size_t> runCollectionDialog(const LevelCollection&, const std::string&) override {
        return std::nullopt;
    }

private:
    std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile levelFile("level.sbx");
    InputReader input(data, size);
    const auto commands = input.take(input.byte());
    const std::string& path = levelFile.fill(input.rest());

    GameSession session;
    session.cellLimit = kCellLimit;
    session.level = 7;
    session.moves = 12;
    SilentHost host;
    ChoosingHost textHost(path);
    loadTextLevel(session, host, textHost);

    // A file that opens puts its path in the status, whatever it draws; level and count stay.
    FUZZ_CHECK(textHost.messages == 0);
    FUZZ_CHECK(statusText(session) == path);
    FUZZ_CHECK(session.level == 7 && session.moves == 12);
    FUZZ_CHECK(!session.saved.present());
    if (session.board.present()) FUZZ_CHECK(session.board.lastRow >= 2 && session.board.lastCol >= 2);
    checkBoard(session);

    Player player(session, host);
    for (const std::uint8_t byte : commands) {
        player.run(static_cast<Player::Command>(byte % static_cast<int>(Player::Command::count)));
    }
    return 0;
}
