#pragma once

#include "files/FileSearch.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class MessagePresenter;
class ProfileStore;
class Speaker;

// What a run of the game is given from outside.
struct RunServices {
    Speaker& speaker;
    MessagePresenter& presenter;
    ProfileStore& profile;
    std::filesystem::path gameDir;             // the working directory: the first place files are looked up
    std::vector<std::uint16_t> startCommands;  // sent once the window is up, in order
    DataFolders folders;                       // where files are looked up after `gameDir`
    std::filesystem::path startFile;           // a level file to open once the window is up; may be empty
    std::string language = "en";               // the run's language, as put in place
};

constexpr int kExitNormal = 0;
constexpr int kExitStartupFailed = 1;

// One run, from opening the data files to writing the settings, inside a running QApplication:
// finds and opens the level data file and the score file (searchOrder, openRunScoreFile), loads the tunes, reads the settings, seeds the
// random generator, shows the main window, sets up help, runs the event loop until the window is
// closed, then shuts down in order (help, level data file, score file, settings). Returns 0 after
// a normal end and 1 after a failed start, having shown its boxes.
int runGame(RunServices& services);
