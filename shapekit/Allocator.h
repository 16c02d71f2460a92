#pragma once

#include <cstddef>

namespace shapekit {

// Where every block of pixels and rectangles comes from, so tests can make any allocation fail and check that
// nothing made so far stays behind.
class Allocator {
public:
    virtual ~Allocator() = default;
    // Null when the memory cannot be had.
    virtual void* Allocate(std::size_t bytes) = 0;
    // Null when the block cannot grow; the old block is then still valid and still owned by the caller.
    virtual void* Reallocate(void* block, std::size_t bytes) = 0;
    virtual void Free(void* block) = 0;
};

} // namespace shapekit
