#pragma once

#include "game/MessageSink.h"

#include <string>
#include <utility>
#include <vector>

// Records each message box as "message N owner alarm|quiet", in order.
class FakeMessages : public MessageSink {
public:
    std::vector<std::string> shown;

    void showMessage(MessageOwner owner, int number, bool alarm) override {
        const char* ownerName = owner == MessageOwner::desktop ? "desktop" : owner == MessageOwner::frame ? "frame" : "client";
        shown.push_back("message " + std::to_string(number) + " " + ownerName + (alarm ? " alarm" : " quiet"));
    }
    std::vector<std::string> take() { return std::exchange(shown, {}); }
};
