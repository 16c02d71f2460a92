#include "AllocationCount.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// The benchmarks run on one thread.
bool counting = false;
uint64_t allocations = 0;
uint64_t liveBytes = 0;
uint64_t peakBytes = 0;

} // namespace

// The other forms of new and delete of the standard library forward to these.
void* operator new(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) {
        throw std::bad_alloc();
    }
    if (counting) {
        ++allocations;
        liveBytes += malloc_usable_size(memory);
        peakBytes = std::max(peakBytes, liveBytes);
    }
    return memory;
}

// A block made before the counting began may be freed during it; it takes nothing from the step's own.
void operator delete(void* memory) noexcept {
    if (counting) {
        liveBytes -= std::min<uint64_t>(liveBytes, malloc_usable_size(memory));
    }
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace host::bench {

StepAllocations CountAllocations(const std::function<void()>& step) {
    allocations = 0;
    liveBytes = 0;
    peakBytes = 0;
    counting = true;
    step();
    counting = false;
    return {allocations, static_cast<double>(peakBytes) / (1024.0 * 1024.0)};
}

} // namespace host::bench
