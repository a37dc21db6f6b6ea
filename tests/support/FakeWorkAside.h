#pragma once

#include "game/WorkAside.h"

#include <functional>
#include <string>
#include <vector>

// Runs the work in place, noting each call; `before` runs just before the work (to cancel a read,
// or to look at what is on disk before a store).
struct FakeWorkAside : WorkAside {
    std::vector<std::string> calls;  // "wait", or "progress LABEL"
    std::function<void(ReadProgress*)> before;
    std::function<void()> after;

    void wait(const std::function<void()>& work) override {
        calls.push_back("wait");
        if (before) before(nullptr);
        work();
        if (after) after();
    }
    void waitWithProgress(const std::string& label, ReadProgress& progress, const std::function<void()>& work) override {
        calls.push_back("progress " + label);
        if (before) before(&progress);
        work();
        if (after) after();
    }
};
