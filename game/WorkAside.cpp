/*
 * Hands the work to the helper, or calls it on the caller's own thread, where label and progress
 * go unused here.
 */
#include "game/WorkAside.h"

void runAside(WorkAside* aside, const std::function<void()>& work) {
    if (aside) aside->wait(work);
    else work();
}

void runAsideWithProgress(WorkAside* aside, const std::string& label, ReadProgress& progress,
                          const std::function<void()>& work) {
    if (aside) aside->waitWithProgress(label, progress, work);
    else work();
}
