#pragma once

#include "game/Speaker.h"
#include "formats/LevelDataWriter.h"
#include "formats/ProfileStore.h"
#include "shell/startup/GameRun.h"
#include "shell/window/MainWindow.h"
#include "shell/window/MessageBoxes.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Records alarms and boxes instead of sounding and showing them.
struct FakePresenter : MessagePresenter {
    struct Call {
        std::string what;  // "alarm" or the box's text
        QWidget* owner = nullptr;
        std::string caption;  // a box's: the application's name at the time
    };
    std::vector<Call> calls;
    void errorAlarm() override { calls.push_back({"alarm", nullptr, {}}); }
    void messageBox(QWidget* owner, const std::string& text) override {
        calls.push_back({text, owner, QGuiApplication::applicationDisplayName().toStdString()});
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }
};

struct FakeSpeaker : Speaker {
    std::vector<std::string> calls;
    std::function<void()> onBeep;  // runs inside each tone
    void DosBeep(std::uint32_t f, std::uint32_t ms) override {
        calls.push_back("beep " + std::to_string(f) + " " + std::to_string(ms));
        if (onBeep) onBeep();
    }
    void DosSleep(std::uint32_t ms) override { calls.push_back("sleep " + std::to_string(ms)); }
};

// A profile in memory; `onWrite` sees every write as it happens.
struct FakeProfile : ProfileStore {
    std::map<std::string, std::vector<std::uint8_t>> items;
    int writes = 0;
    std::function<void(std::string_view key)> onWrite;
    ProfileProblem problemBeforeWrites = ProfileProblem::none;  // what problem() says until the first write
    ProfileProblem problemAfterWrites = ProfileProblem::none;   // and after it

    ProfileProblem problem() const override { return writes == 0 ? problemBeforeWrites : problemAfterWrites; }
    std::string place() const override { return "/config/Scrubbix.ini"; }

    bool queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                          std::uint32_t& length) override {
        const auto it = items.find(std::string(app) + "/" + std::string(key));
        if (it == items.end()) return false;
        length = std::min<std::uint32_t>(length, static_cast<std::uint32_t>(it->second.size()));
        std::copy_n(it->second.begin(), length, buffer);
        return true;
    }
    void writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                          std::uint32_t length) override {
        ++writes;
        if (onWrite) onWrite(key);
        items[std::string(app) + "/" + std::string(key)] = std::vector<std::uint8_t>(data, data + length);
    }
    void set(std::string_view key, std::int32_t value) {
        std::vector<std::uint8_t> bytes(4);
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        items["Scrubbix/" + std::string(key)] = bytes;
    }
    std::optional<std::int32_t> get(std::string_view key) const {
        const auto it = items.find("Scrubbix/" + std::string(key));
        if (it == items.end() || it->second.size() != 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{it->second[i]} << (8 * i);
        return static_cast<std::int32_t>(v);
    }
};

// Levels drawn in letters, written as a level data file.
inline void writeLevels(const std::string& path, const std::vector<std::string>& drawings) {
    std::vector<LevelRecord> records;
    for (const std::string& d : drawings) records.push_back(recordFromDrawing(parseLevelDrawings(d).at(0)));
    writeFileBytes(path, encodeLevelDataFile(records));
}

// The main window of the run in progress, if there is one.
inline MainWindow* runningWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<MainWindow*>(w)) return main;
    }
    return nullptr;
}

// One run in a temporary game folder with fakes around it; `play` runs inside the event loop
// once the window is up and should end by closing the window.
struct GameRunFixture {
    TempDir dir;
    FakePresenter presenter;
    FakeSpeaker speaker;
    FakeProfile profile;
    std::vector<std::uint16_t> startCommands;
    DataFolders folders;  // none: the game folder alone
    std::filesystem::path startFile;

    int run(std::function<void(MainWindow&)> play = {}) {
        if (play) {
            QTimer::singleShot(0, [play] {
                if (MainWindow* w = runningWindow()) play(*w);
            });
        }
        RunServices services{.speaker = speaker, .presenter = presenter, .profile = profile,
                             .gameDir = dir.path(), .startCommands = startCommands, .folders = folders,
                             .startFile = startFile};
        return runGame(services);
    }
};
