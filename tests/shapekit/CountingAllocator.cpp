/*
 * Passes requests on to the C heap and records each live block, so that the destructor can free
 * what was never returned.
 */
#include "CountingAllocator.h"

#include <cstdlib>

CountingAllocator::~CountingAllocator() {
    for (void* block : blocks_) {
        std::free(block);
    }
}

void* CountingAllocator::Allocate(std::size_t bytes) {
    if (Refuses()) {
        return nullptr;
    }
    void* block = std::malloc(bytes);
    blocks_.insert(block);
    return block;
}

void* CountingAllocator::Reallocate(void* block, std::size_t bytes) {
    if (Refuses()) {
        return nullptr;
    }
    // A failed realloc leaves the old block allocated, so its record must stay.
    void* grown = std::realloc(block, bytes);
    if (grown) {
        blocks_.erase(block);
        blocks_.insert(grown);
    }
    return grown;
}

void CountingAllocator::Free(void* block) {
    blocks_.erase(block);
    std::free(block);
}
