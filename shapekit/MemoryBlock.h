#pragma once

#include "shapekit/Allocator.h"

#include <cstddef>
#include <optional>

namespace shapekit {

// One block from an allocator, returned to it when the block goes.
class MemoryBlock {
public:
    // Nothing when the allocator refuses or bytes is 0.
    static std::optional<MemoryBlock> Allocate(Allocator& allocator, std::size_t bytes);

    MemoryBlock(MemoryBlock&& other) noexcept;
    MemoryBlock& operator=(MemoryBlock&& other) noexcept;
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;
    ~MemoryBlock();

    // Keeps the content up to the smaller size. False leaves the block as it was.
    bool Resize(std::size_t bytes);

    std::byte* Data() { return data_; }
    const std::byte* Data() const { return data_; }

private:
    MemoryBlock(Allocator& allocator, std::byte* data);
    void Release();

    Allocator* allocator_;
    std::byte* data_;
};

} // namespace shapekit
