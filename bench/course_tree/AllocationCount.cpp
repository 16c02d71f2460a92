#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;

} // namespace

// The other forms of new and delete of the standard library forward to these.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace host::bench {

uint64_t AllocationsSoFar() {
    return allocations;
}

} // namespace host::bench
