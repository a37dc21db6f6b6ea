// The program entry: the display, the application object, one run of the game.
#include "shell/startup/CommandLine.h"
#include "shell/startup/DisplayCheck.h"
#include "shell/startup/GameRun.h"
#include "shell/dialogs/FocusFrameStyle.h"
#include "shell/window/MessageBoxes.h"
#include "shell/lang/LanguageChoice.h"
#include "shell/lang/LanguagePreference.h"
#include "shell/lang/LanguageSetup.h"
#include "shell/profile/QtProfileStore.h"
#include "shell/sound/PulseSpeaker.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The tone of a start that has no display to show anything on.
constexpr std::uint32_t kNoDisplayFrequency = 60;  // Hz
constexpr std::uint32_t kNoDisplayDuration = 100;  // ms

}  // namespace

// Exits with 0 after the usage or version text, with 1 on a command line error or when no display
// answers, and otherwise with runGame's result. Usage wins when both texts are asked for.
int main(int argc, char** argv) {
    CommandLine options = parseCommandLine(argc, argv);
    if (!options.showUsage && !options.showVersion) refuseUnknownOptions(options, argc, argv);
    if (options.showUsage) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.showVersion) {
        std::fputs(versionText().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "scrubbix: %s\n%s", options.error.c_str(), kUsage);
        return 1;
    }

    // Made before the probe, because a failed probe still sounds a tone through it.
    PulseSpeaker speaker;
    DisplayProbe display = probeDisplay(argc, argv);
    if (!display.available()) {
        std::fputs("scrubbix: no display could be opened\n", stderr);
        speaker.DosBeep(kNoDisplayFrequency, kNoDisplayDuration);
        return 1;
    }
    // Qt takes the options it knows out of argv and lowers argc here, so takeStartFile below sees
    // only what is left.
    QApplication app(argc, argv);
    display.release();  // Qt holds its own connection now
    // Closing the last window does not end the event loop by itself; runGame quits it on the main
    // window's closeRequested.
    QApplication::setQuitOnLastWindowClosed(false);
    frameTheFocus();
    takeStartFile(options, argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "scrubbix: %s\n%s", options.error.c_str(), kUsage);
        return 1;
    }

    QtProfileStore profile;
    DesktopMessagePresenter presenter(speaker);
    // With an error code, a working directory that cannot be read gives an empty path instead of
    // an exception.
    std::error_code ec;
    RunServices services{.speaker = speaker,
                         .presenter = presenter,
                         .profile = profile,
                         .gameDir = std::filesystem::current_path(ec),
                         .startCommands = options.commands,
                         .folders = dataFoldersFrom(processEnvironment(SCRUBBIX_DATA_FROM_BIN)),
                         .startFile = options.startFile};
    // Built after services, whose folders it searches, and kept as a local so that it lasts until
    // the run has returned.
    const LanguageSetup language(chooseLanguage(options.language, storedLanguage(), desktopLanguage(std::getenv)),
                                 searchOrder(services.gameDir, services.folders));
    services.language = language.code();
    return runGame(services);
}
