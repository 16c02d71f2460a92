/*
 * Owns one block of bytes from an Allocator and gives it back through the same allocator.
 * Ownership follows data_: a move sets the source's pointer to null, and Release skips null, so a
 * block is freed once.
 */
#include "shapekit/MemoryBlock.h"

#include <utility>

namespace shapekit {

std::optional<MemoryBlock> MemoryBlock::Allocate(Allocator& allocator, std::size_t bytes) {
    if (bytes == 0) {
        return std::nullopt;
    }
    auto* data = static_cast<std::byte*>(allocator.Allocate(bytes));
    if (!data) {
        return std::nullopt;
    }
    return MemoryBlock(allocator, data);
}

MemoryBlock::MemoryBlock(Allocator& allocator, std::byte* data) : allocator_(&allocator), data_(data) {}

MemoryBlock::MemoryBlock(MemoryBlock&& other) noexcept
    : allocator_(other.allocator_), data_(std::exchange(other.data_, nullptr)) {}

MemoryBlock& MemoryBlock::operator=(MemoryBlock&& other) noexcept {
    if (this != &other) {
        Release();
        allocator_ = other.allocator_;
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

MemoryBlock::~MemoryBlock() {
    Release();
}

bool MemoryBlock::Resize(std::size_t bytes) {
    if (bytes == 0) {
        return false;
    }
    // A local takes the result because data_ must go on pointing at the old block on failure, for
    // the destructor to free it.
    auto* grown = static_cast<std::byte*>(allocator_->Reallocate(data_, bytes));
    if (!grown) {
        return false;
    }
    data_ = grown;
    return true;
}

void MemoryBlock::Release() {
    if (data_) {
        allocator_->Free(data_);
        data_ = nullptr;
    }
}

} // namespace shapekit
