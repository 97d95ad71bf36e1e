#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bench {

/// What the process holds in memory now, in megabytes.
double ResidentMegabytes();

/// Runs `work` in a child process, so that it starts as fresh as a launch does, and answers what it measured.
std::vector<double> InChild(const std::function<std::vector<double>()>& work);

/// Counts the allocations of the global operator new while it lives. One at a time.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    std::size_t Count() const;
};

} // namespace bench
