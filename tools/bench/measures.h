#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bench {

/// What the process holds in memory now, in megabytes.
double ResidentMegabytes();

/// Runs `work` in a child process, so that it starts as fresh as a launch does, and answers what it measured.
std::vector<double> InChild(const std::function<std::vector<double>()>& work);

/// A virtual display starts over whenever its last client leaves, and the next window then waits for it, as no window
/// on a desktop does. While this lives, a child process keeps the display open, so that each launch meets it alike.
class DisplayKeptOpen {
public:
    DisplayKeptOpen();
    ~DisplayKeptOpen();
    DisplayKeptOpen(const DisplayKeptOpen&) = delete;
    DisplayKeptOpen& operator=(const DisplayKeptOpen&) = delete;

private:
    int _release;
    int _child;
};

/// Counts the allocations of the global operator new while it lives. One at a time.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    std::size_t Count() const;
};

} // namespace bench
