#pragma once

#include "formats/ReadProgress.h"

#include <functional>
#include <string>

// Work that must not hold the window: a store that may wait for another game's lock, the read of
// a large collection. The shell runs it on a thread of its own while the window keeps painting;
// each call returns once the work has ended. The work touches nothing the window uses meanwhile.
class WorkAside {
public:
    virtual ~WorkAside() = default;
    // The window takes no input until `work` ends.
    virtual void wait(const std::function<void()>& work) = 0;
    // The same for a read the player may stop: when it takes more than a moment, a box shows
    // `label` and `progress`, and its Cancel sets the progress's cancel flag.
    virtual void waitWithProgress(const std::string& label, ReadProgress& progress, const std::function<void()>& work) = 0;
};

// Through `aside`, or in place when there is none (tests, tools).
void runAside(WorkAside* aside, const std::function<void()>& work);
void runAsideWithProgress(WorkAside* aside, const std::string& label, ReadProgress& progress,
                          const std::function<void()>& work);
