#include "solver/CoreBudget.h"

#include <algorithm>
#include <thread>

CoreBudget& CoreBudget::process() {
    static CoreBudget budget(static_cast<int>(std::thread::hardware_concurrency()));
    return budget;
}

CoreBudget::Lease CoreBudget::lease(int wanted) {
    const std::lock_guard lock(mutex_);
    const int granted = std::max(1, std::min(wanted, cores_ - used_));
    used_ += granted;
    return Lease(*this, granted);
}

void CoreBudget::giveBack(int threads) {
    const std::lock_guard lock(mutex_);
    used_ -= threads;
}
