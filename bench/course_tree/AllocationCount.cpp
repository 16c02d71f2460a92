#include "AllocationCount.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// The benchmarks run on one thread.
uint64_t allocations = 0;
uint64_t liveBytes = 0;
uint64_t peakBytes = 0;

} // namespace

// The other forms of new and delete of the standard library forward to these.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        liveBytes += malloc_usable_size(memory);
        peakBytes = std::max(peakBytes, liveBytes);
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    liveBytes -= malloc_usable_size(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace host::bench {

uint64_t AllocationsSoFar() {
    return allocations;
}

uint64_t LiveBytes() {
    return liveBytes;
}

uint64_t PeakBytes() {
    return peakBytes;
}

void ResetPeakBytes() {
    peakBytes = liveBytes;
}

} // namespace host::bench
