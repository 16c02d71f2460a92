#pragma once

#include "shapekit/Allocator.h"

#include <cstddef>
#include <set>

// The C heap, counting: it can refuse the n-th request (allocating or growing), and knows what is still out.
class CountingAllocator final : public shapekit::Allocator {
public:
    static constexpr int kNever = -1;

    explicit CountingAllocator(int refuse = kNever) : refuse_(refuse) {}
    ~CountingAllocator() override;

    void* Allocate(std::size_t bytes) override;
    void* Reallocate(void* block, std::size_t bytes) override;
    void Free(void* block) override;

    int Requests() const { return requests_; }
    std::size_t Outstanding() const { return blocks_.size(); }

private:
    bool Refuses() { return requests_++ == refuse_; }

    int refuse_;
    int requests_ = 0;
    std::set<void*> blocks_;
};
