#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/StatusText.h"

#include <functional>
#include <utility>
#include <string>
#include <vector>

// Records every call the rules make on their host as one line of text, in order.
class FakeHost : public GameHost {
public:
    explicit FakeHost(GameSession& session) : session_(session) {}

    std::vector<std::string> calls;
    std::vector<MoveReport> told;  // every move told, apart from the calls
    std::function<void()> onLevelComplete;        // what the player does in the dialog
    std::function<int()> onSelectLevel = [] { return 1; };

    void updateTitle() override { calls.push_back("title " + std::string(statusText(session_))); }
    void fitWindowToBoard(std::int16_t tileSize) override { calls.push_back("fit " + std::to_string(tileSize)); }
    void invalidateSquare(std::int16_t row, std::int16_t col) override {
        calls.push_back("square " + std::to_string(row) + "," + std::to_string(col));
    }
    void invalidateBoard() override { calls.push_back("repaint"); }
    void runLevelCompleteDialog() override {
        calls.push_back("levelComplete moves=" + std::to_string(session_.moves));
        if (onLevelComplete) onLevelComplete();
    }
    int runSelectLevelDialog() override {
        calls.push_back("selectLevel");
        return onSelectLevel();
    }
    void DosBeep(std::uint32_t frequency, std::uint32_t ms) override {
        calls.push_back("beep " + std::to_string(frequency) + " " + std::to_string(ms));
    }
    void DosSleep(std::uint32_t ms) override { calls.push_back("sleep " + std::to_string(ms)); }
    void tellMove(const MoveReport& report) override { told.push_back(report); }

    // The calls since the last take, and forget them.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

private:
    GameSession& session_;
};
