#pragma once

#include <future>
#include <mutex>

// Whether another thread can take `lock` now. A recursive lock's try_lock on the thread that holds
// it always succeeds, so only another thread tells whether it was released.
inline bool freeForOtherThreads(std::recursive_mutex& lock) {
    return std::async(std::launch::async, [&lock] {
               const bool taken = lock.try_lock();
               if (taken) lock.unlock();
               return taken;
           }).get();
}
