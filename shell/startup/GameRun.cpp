#include "shell/startup/GameRun.h"

#include "game/GameSession.h"
#include "game/KeptSolutions.h"
#include "game/LevelComplete.h"
#include "game/MovePlayback.h"
#include "game/LevelLoading.h"
#include "game/Random.h"
#include "game/StatusBar.h"
#include "game/Resume.h"
#include "game/ScoreLocation.h"
#include "game/Strings.h"
#include "files/FileSearch.h"
#include "files/RegularFile.h"
#include "formats/ScoreFile.h"
#include "formats/SettingsCodec.h"
#include "formats/TuneFile.h"
#include "shell/window/CommandIds.h"
#include "shell/commands/CommandTable.h"
#include "shell/window/MainWindow.h"
#include "shell/window/MessageBoxes.h"
#include "shell/window/MouseWalk.h"
#include "shell/assists/PlaybackStopper.h"
#include "shell/assists/QtPlaybackClock.h"
#include "shell/window/ShellHost.h"
#include "shell/window/ThreadWorkAside.h"
#include "shell/assists/SolverHelp.h"
#include "shell/startup/StartFile.h"
#include "shell/help/HelpManager.h"
#include "shell/lang/LanguageSetup.h"
#include "shell/view/BoardView.h"
#include "shell/view/ScreenTileSize.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kLevelDataFileName = "scrubbix.dat";
constexpr std::size_t kClassNameBufferSize = 60;
constexpr std::size_t kUntitledBufferSize = 50;
constexpr std::size_t kHelpNameBufferSize = 20;

// The ordered clean-up at the end of every run, however it ends: the main window goes if it
// still exists. (The application object and its connection belong to the caller.)
class ExitRoutine {
public:
    ExitRoutine() = default;
    ExitRoutine(const ExitRoutine&) = delete;
    ExitRoutine& operator=(const ExitRoutine&) = delete;
    ~ExitRoutine() { exitRoutine(); }

    std::unique_ptr<MainWindow> frameWindow;

private:
    void exitRoutine() { frameWindow.reset(); }
};

// 0, or the errno of a best score that could not be stored even now.
int closeGameFiles(GameSession& session) {
    if (session.levelDataFile) {
        std::fclose(session.levelDataFile);
        session.levelDataFile = nullptr;
    }
    return closeScoreFile(session.scoreFile);
}

void seedFromClock(GameSession& session) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto hundredths = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    seedRandom(session, static_cast<unsigned>(local.tm_min), static_cast<unsigned>(hundredths));
}

struct StartupStrings {
    std::string windowClassName;
    std::string untitledText;
};

// Steps up to the main window: strings, files, tunes, settings and the seed. False after any
// failure, having shown that failure's own box; `failure` then holds what the last box adds, if anything.
std::optional<StartupStrings> initializeApplication(GameSession& session, RunServices& services,
                                                    QtMessageSink& messages, std::string& failure) {
    StartupStrings strings;
    const auto name = loadString(STR_PROGRAM_NAME, kClassNameBufferSize);
    if (!name) return std::nullopt;
    strings.windowClassName = *name;
    const auto untitled = loadString(STR_UNTITLED, kUntitledBufferSize);
    if (!untitled) return std::nullopt;
    strings.untitledText = *untitled;

    const std::vector<std::filesystem::path> order = searchOrder(services.gameDir, services.folders);
    const auto levelDataPath = findDataFile(order, kLevelDataFileName);
    if (levelDataPath) session.levelDataFile = openRegularFile(levelDataPath->c_str(), "rb");
    if (!session.levelDataFile) {
        messages.showMessage(MessageOwner::desktop, MSG_NO_DATA_FILE, true);
        return std::nullopt;
    }
    // The working directory is a game folder when the level data file came from there.
    const bool gameFolder = levelDataPath->parent_path() == services.gameDir;
    const ScoreLocation score =
        openRunScoreFile(session.scoreFile, services.gameDir, gameFolder, services.folders.user);
    if (score.place == ScoreLocation::Place::none) {
        failure = scoreLocationProblem(score);
        messages.showMessageWithReason(MessageOwner::desktop, MSG_NO_SCORE_FILE, failure, true);
        return std::nullopt;
    }
    // Told once, at the start: every best of the run would say the same.
    if (score.readOnly) {
        messages.showMessageWithReason(MessageOwner::desktop, MSG_SCORES_FOR_THIS_RUN,
                                       score.path.string() + "\n" + scoreLocationProblem(score), true);
    }

    // A tune that does not load stays silent; nothing else depends on it.
    if (const auto tunePath = findDataFile(order, kTuneFileName)) {
        loadTune(tunePath->c_str(), '0', session.tunes.recordTune, nullptr);
        loadTune(tunePath->c_str(), '1', session.tunes.restartTune, nullptr);
        loadTune(tunePath->c_str(), '2', session.tunes.noRecordTune, nullptr);
    }

    // Best scores of levels from files live with the user, not in the game folder.
    if (!services.folders.user.empty()) {
        session.records.setPath(services.folders.user / RecordFile::kFileName);
        session.solutions.setPath(services.folders.user / SolutionFile::kFileName);
        session.snapshots.setPath(services.folders.user / SnapshotFile::kFileName);
    }

    readAddedSettings(services.profile, session.settings);
    const bool settingsRead = readSettings(services.profile, session.level, session.settings);
    if (services.profile.problem() == ProfileProblem::notAFile || services.profile.problem() == ProfileProblem::noPlace)
        messages.showMessageWithReason(MessageOwner::desktop, MSG_SETTINGS_NOT_A_FILE, services.profile.place(), true);
    if (!settingsRead) {
        // A first run: tiles that suit the screen rather than the smallest size.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            session.settings.tileSize = tileSizeForScreen(screen->availableGeometry().size());
    }
    seedFromClock(session);
    session.openFolder = examplesFolder(services.gameDir, services.folders);
    return strings;
}

}  // namespace

int runGame(RunServices& services) {
    // Boxes without a caption of their own are titled with the application's name; the program
    // file's name would stand there until it is set.
    if (const auto name = loadString(STR_PROGRAM_NAME, kClassNameBufferSize))
        QCoreApplication::setApplicationName(QString::fromStdString(*name));
    GameSession session;
    QtMessageSink messages(services.presenter);
    HelpManager help(messages);
    ExitRoutine exit;

    std::string failure;
    const std::optional<StartupStrings> strings = initializeApplication(session, services, messages, failure);
    if (!strings) {
        closeGameFiles(session);
        messages.showMessageWithReason(MessageOwner::desktop, MSG_INIT_FAILED, failure, true);
        return kExitStartupFailed;
    }

    exit.frameWindow = std::make_unique<MainWindow>(session);
    MainWindow& window = *exit.frameWindow;
    messages.setWindows(&window, window.client());
    ShellHost host(session, window, services.speaker, messages, help, strings->untitledText);
    ThreadWorkAside aside(&window);
    session.workAside = &aside;
    QtPlaybackClock playbackClock;
    MovePlayback playback(session, host, playbackClock);
    // Any key or click stops a playback; so does every command below.
    PlaybackStopper stopper(playback);
    QCoreApplication::instance()->installEventFilter(&stopper);
    // Its searches end, and their threads are joined, before the session and the window go.
    SolverHelp solver(session, host, window, playback);
    host.setPositionListener([&solver] { solver.positionMayHaveChanged(); });
    CommandContext commands{.session = session, .host = host, .textHost = host, .help = help, .window = window,
                            .speaker = services.speaker, .playback = playback, .solver = &solver};
    // A walk's steps are commands like the keys'; any other command stops the walk first.
    MouseWalk walk(session, *window.client(), [&commands](std::uint16_t id) { dispatchCommand(commands, id); });
    window.setCommandHandler([&commands, &walk, &playback, &solver, &session, &host](std::uint16_t id) {
        walk.stop();
        playback.stop();
        // What a command said in the status bar stands until the next command.
        const bool toldBefore = !session.statusBar.note.empty() && solver.note().isEmpty();
        if (toldBefore) clearStatusNote(session);
        dispatchCommand(commands, id);
        if (toldBefore) host.refreshStatusBar();
        solver.positionMayHaveChanged();
    });
    window.setHelpAvailability([&help] { return help.helpEnabled(); });
    window.setCommandAvailability([&session, &solver](std::uint16_t id) {
        if (id == CMD_UNDO_TO_WINNABLE) return solver.canUndoToWinnable();
        if (id == CMD_UNDO) return session.history.canUndo();
        if (id == CMD_REDO) return session.history.canRedo();
        // Offered where High Scores also tells of a completion, so the two never disagree.
        if (id == CMD_REPLAY_BEST) return bestIsRecorded(session) && canReplayKeptSolution(session);
        if (id == CMD_COPY_SOLUTION) return bestIsRecorded(session) && keptSolution(session).has_value();
        return true;
    });
    // The first paint finds no board and loads the level the settings name.
    window.client()->setLevelLoader([&session, &host] { loadLevel(session, host); });
    window.setStatusBarShown(session.settings.statusBar);
    host.updateTitle();
    setSoundCheck(commands);
    setResumeCheck(commands);
    solver.applyWatchSetting();
    {
        // The level in play is loaded before the window shows, so the window opens at its size
        // and the first paint is a complete one. A level that cannot be read is tried again at
        // each paint. The platform window comes first, so that the fit knows its frame.
        window.winId();
        std::lock_guard lock(session.boardLock);
        loadLevel(session, host);
        // A file named on the command line is what the player asks for now; else play goes on.
        if (services.startFile.empty() && !services.folders.user.empty()) {
            if (const auto point = readResumeFile(services.folders.user / kResumeFileName))
                resumePlay(session, host, host, *point);
        }
    }
    // The window opens at the board's size; fitted, the player sizes it from there.
    applyWindowSettings(commands);
    QObject::connect(&window, &MainWindow::closeRequested, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    // A board larger than the screen opens scrolled to the figure.
    window.keepSquareInSight(session.playerRow, session.playerCol);
    // What the show left pending (layouts, polish, their repaints) is done before the window's
    // first paint, so that paint is the only one.
    for (QEvent::Type pending : {QEvent::PolishRequest, QEvent::LayoutRequest, QEvent::UpdateLater})
        QCoreApplication::sendPostedEvents(nullptr, pending);

    const auto helpName = loadString(STR_HELP_LIBRARY, kHelpNameBufferSize).value_or("");
    const std::vector<std::filesystem::path> order = searchOrder(services.gameDir, services.folders);
    // The library in the run's language, else the English one.
    auto helpPath = findDataFile(order, languageFileName(helpName, services.language));
    if (!helpPath) helpPath = findDataFile(order, helpName);
    // Without a library anywhere the help manager reports the name it looked for.
    help.setupHelp(&window, helpPath ? helpPath->string() : (services.gameDir / helpName).string());

    if (!services.startFile.empty()) {
        QTimer::singleShot(0, &window,
                           [&commands, &services] { openStartFile(commands, services.startFile, services.folders); });
    }
    for (std::uint16_t id : services.startCommands) {
        QTimer::singleShot(0, &window, [&commands, id] { dispatchCommand(commands, id); });
    }
    QCoreApplication::exec();
    // Before the level data file closes: a built-in level's key is read from it.
    if (!services.folders.user.empty()) {
        std::string ignored;  // a lost resume costs the player a level's moves, not a box at every quit
        writeResumeFile(services.folders.user / kResumeFileName, resumePointOf(session), &ignored);
    }
    session.workAside = nullptr;  // what is left to store at the end is stored in place

    help.destroyHelp();
    messages.setWindows(nullptr, nullptr);
    // The last chance for a best the disk refused during the run; the player hears if it is lost.
    if (const int error = closeGameFiles(session))
        messages.showMessageWithReason(MessageOwner::desktop, MSG_SCORE_NOT_STORED, std::strerror(error), true);
    const PendingAtExit left = storePendingAtExit(session);
    if (!left.recordError.empty())
        messages.showMessageWithReason(MessageOwner::desktop, MSG_SCORE_NOT_STORED, left.recordError, true);
    if (!left.solutionError.empty())
        messages.showMessageWithReason(MessageOwner::desktop, MSG_SOLUTION_NOT_KEPT, left.solutionError, true);
    writeSettings(services.profile, session.level, session.settings);
    writeAddedSettings(services.profile, session.settings);
    if (services.profile.problem() == ProfileProblem::notWritten)
        messages.showMessageWithReason(MessageOwner::desktop, MSG_SETTINGS_NOT_SAVED, services.profile.place(), true);
    return kExitNormal;
}
