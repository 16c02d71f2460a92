/*
 * Forwards allocator calls to malloc, realloc and free.
 */
#include "shapekit/SystemAllocator.h"

#include <cstdlib>

namespace shapekit {

SystemAllocator& SystemAllocator::Instance() {
    static SystemAllocator instance;
    return instance;
}

void* SystemAllocator::Allocate(std::size_t bytes) {
    return std::malloc(bytes);
}

void* SystemAllocator::Reallocate(void* block, std::size_t bytes) {
    // When this fails it gives null, and the old block stays allocated and the caller's.
    return std::realloc(block, bytes);
}

void SystemAllocator::Free(void* block) {
    std::free(block);
}

} // namespace shapekit
