#pragma once

#include <mutex>

// The cores the searches of one process share. A search that wants several threads leases
// what is free, at least one, and gives it back when it ends: two searches at once (a hint and
// the solvability watch) share the cores instead of each taking them all.
class CoreBudget {
public:
    explicit CoreBudget(int cores) : cores_(cores < 1 ? 1 : cores) {}
    // The process's, over every core of the machine.
    static CoreBudget& process();

    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { budget_.giveBack(granted_); }
        int granted() const { return granted_; }

    private:
        friend class CoreBudget;
        Lease(CoreBudget& budget, int granted) : budget_(budget), granted_(granted) {}
        CoreBudget& budget_;
        int granted_;
    };
    // Up to `wanted` threads, as many as are free, never fewer than one.
    Lease lease(int wanted);

private:
    void giveBack(int threads);

    std::mutex mutex_;
    int cores_, used_ = 0;
};
