#pragma once

#include <cstdint>
#include <functional>

namespace host::bench {

struct StepAllocations {
    uint64_t allocations = 0;
    // The most memory the step held through operator new at once, beyond what was held before it.
    double addedMegabytes = 0;
};

// Runs the step once with its allocations counted; the step frees what it allocates, so that the count is of
// its own blocks. Only these runs are counted: timed runs pay nothing for it.
StepAllocations CountAllocations(const std::function<void()>& step);

} // namespace host::bench
