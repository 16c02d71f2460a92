/*
 * Builds one region out of many batches of rectangles. TakeBatch makes a region of each batch,
 * Carry merges it into the slots, and Take joins the slots still filled. A failure in TakeBatch or
 * Carry sets failed_, which is not cleared here, so Take then returns null.
 */
#include "shapekit/GdiRegionUnion.h"

#include "shapekit/RectangleBuffer.h"

#include <cstddef>

namespace shapekit {
namespace {

// Into first, which keeps the union.
bool Unite(HRGN first, HRGN second) {
    return CombineRgn(first, first, second, RGN_OR) != ERROR;
}

} // namespace

bool GdiRegionUnion::TakeBatch(const RectangleBuffer& batch) {
    // The declared size is the buffer's whole capacity, as the header's count says how many rectangles count.
    const auto size =
        static_cast<DWORD>(RectangleBuffer::kHeaderBytes +
                           RectangleBuffer::kRectangleBytes * static_cast<std::size_t>(batch.Capacity()));
    GdiObject<HRGN> region(ExtCreateRegion(nullptr, size, reinterpret_cast<const RGNDATA*>(batch.Data())));
    if (region.Get() == nullptr) {
        failed_ = true;
        return false;
    }
    return Carry(std::move(region));
}

// Works like adding one to a binary number: after three batches slots 0 and 1 are full, so the
// fourth absorbs and empties both and settles in slot 2.
bool GdiRegionUnion::Carry(GdiObject<HRGN> region) {
    for (auto& level : levels_) {
        if (level.Get() == nullptr) {
            level = std::move(region);
            return true;
        }
        if (!Unite(region.Get(), level.Get())) {
            failed_ = true;
            return false;
        }
        level.Reset(nullptr);
    }
    failed_ = true;
    return false;
}

HRGN GdiRegionUnion::Take() {
    if (failed_) {
        return nullptr;
    }
    GdiObject<HRGN> result;
    for (auto& level : levels_) {
        if (level.Get() == nullptr) {
            continue;
        }
        // The first filled slot is moved, not copied; after five batches slot 0 becomes the result
        // and slot 2 is united into it.
        if (result.Get() == nullptr) {
            result = std::move(level);
        } else if (!Unite(result.Get(), level.Get())) {
            return nullptr;
        }
    }
    return result.Release();
}

} // namespace shapekit
