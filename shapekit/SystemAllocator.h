/*
 * Puts the C heap behind the Allocator interface, reached through one shared instance.
 */
#pragma once

#include "shapekit/Allocator.h"

namespace shapekit {

// The C heap.
class SystemAllocator final : public Allocator {
public:
    static SystemAllocator& Instance();

    void* Allocate(std::size_t bytes) override;
    void* Reallocate(void* block, std::size_t bytes) override;
    void Free(void* block) override;
};

} // namespace shapekit
