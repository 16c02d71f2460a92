#include "shapekit/StackedUnion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace shapekit {

namespace {

bool SameRuns(std::span<const pixman_box32_t> a, std::span<const pixman_box32_t> b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const pixman_box32_t& x, const pixman_box32_t& y) { return x.x1 == y.x1 && x.x2 == y.x2; });
}

pixman_box32_t* BoxesAfter(pixman_region32_data_t* data) {
    return reinterpret_cast<pixman_box32_t*>(data + 1);
}

} // namespace

std::optional<Region> StackedUnion::Unite(Region upper, const Region& lower) {
    const Boxes above = BoxesOf(upper);
    const Boxes below = BoxesOf(lower);
    if (above.empty() || below.empty() || !Stacked(above, below)) {
        return Region::Union(upper, lower);
    }
    // Cutting the seam's bands at the shared row can repeat their runs once more each.
    const std::size_t upperCount = above.size();
    const std::size_t capacity = upperCount + below.size() + LastBand(above).size() + FirstBand(below).size();
    const pixman_box32_t lowerExtents = lower.Extents();
    pixman_region32_t united = upper.Release();
    pixman_region32_data_t* data = Grown(united, capacity);
    if (!data) {
        Region::Adopt(united);
        return std::nullopt;
    }
    StackedUnion writer(BoxesAfter(data));
    writer.Write(upperCount, below);
    united.extents = {std::min(united.extents.x1, lowerExtents.x1), united.extents.y1,
                      std::max(united.extents.x2, lowerExtents.x2), lowerExtents.y2};
    data->size = static_cast<long>(capacity);
    data->numRects = static_cast<long>(writer.count_);
    united.data = data;
    if (writer.count_ == 1) {
        std::free(united.data);
        united.data = nullptr;
    }
    return Region::Adopt(united);
}

// pixman keeps a region's boxes in one heap block after its data header, or none for a single rectangle, and
// frees the block with free(); the block grows the same way.
pixman_region32_data_t* StackedUnion::Grown(pixman_region32_t& region, std::size_t capacity) {
    const std::size_t bytes = sizeof(pixman_region32_data_t) + capacity * sizeof(pixman_box32_t);
    if (region.data) {
        return static_cast<pixman_region32_data_t*>(std::realloc(region.data, bytes));
    }
    auto* data = static_cast<pixman_region32_data_t*>(std::malloc(bytes));
    if (data) {
        BoxesAfter(data)[0] = region.extents;
    }
    return data;
}

StackedUnion::Boxes StackedUnion::BoxesOf(const Region& region) {
    return {region.Rectangles(), static_cast<std::size_t>(region.RectangleCount())};
}

StackedUnion::Boxes StackedUnion::FirstBand(Boxes boxes) {
    const auto end = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const pixman_box32_t& box) { return box.y1 != boxes.front().y1; });
    return boxes.first(static_cast<std::size_t>(end - boxes.begin()));
}

StackedUnion::Boxes StackedUnion::LastBand(Boxes boxes) {
    const auto start = std::find_if(boxes.rbegin(), boxes.rend(),
                                    [&](const pixman_box32_t& box) { return box.y1 != boxes.back().y1; });
    return boxes.last(static_cast<std::size_t>(start - boxes.rbegin()));
}

bool StackedUnion::Stacked(Boxes upper, Boxes lower) {
    const int bottom = upper.back().y2;
    const int top = lower.front().y1;
    if (top >= bottom) {
        return true;
    }
    return top == bottom - 1 && upper.back().x2 < lower.front().x1;
}

void StackedUnion::Write(std::size_t upperCount, Boxes lower) {
    const Boxes upper(output_, upperCount);
    const int row = lower.front().y1;
    if (row >= upper.back().y2) {
        Keep(upper);
        AppendBands(lower);
        return;
    }
    // The one shared row: the first's last band and the second's first band are cut at it and its runs put
    // together.
    const Boxes last = LastBand(upper);
    const Boxes first = FirstBand(lower);
    Keep(upper.first(upper.size() - last.size()));
    if (last.front().y1 < row) {
        AppendBand(last, {}, last.front().y1, row);
    }
    AppendBand(last, first, row, row + 1);
    if (first.front().y2 > row + 1) {
        AppendBand(first, {}, row + 1, first.front().y2);
    }
    AppendBands(lower.subspan(first.size()));
}

void StackedUnion::Keep(Boxes bands) {
    count_ = bands.size();
    previousBand_ = bands.empty() ? 0 : count_ - LastBand(bands).size();
}

StackedUnion::Boxes StackedUnion::Previous() const {
    return {output_ + previousBand_, count_ - previousBand_};
}

// Each box of left is read before its own place is written, so left may start at the current end.
void StackedUnion::AppendBand(Boxes left, Boxes right, int y1, int y2) {
    const Boxes previous = Previous();
    if (!previous.empty() && previous.front().y2 == y1 && previous.size() == left.size() + right.size() &&
        SameRuns(previous.first(left.size()), left) && SameRuns(previous.last(right.size()), right)) {
        for (std::size_t i = previousBand_; i < count_; ++i) {
            output_[i].y2 = y2;
        }
        return;
    }
    previousBand_ = count_;
    for (const Boxes part : {left, right}) {
        for (const pixman_box32_t& box : part) {
            output_[count_++] = {box.x1, y1, box.x2, y2};
        }
    }
}

void StackedUnion::AppendBands(Boxes bands) {
    if (bands.empty()) {
        return;
    }
    const Boxes first = FirstBand(bands);
    AppendBand(first, {}, first.front().y1, first.front().y2);
    const Boxes rest = bands.subspan(first.size());
    if (rest.empty()) {
        return;
    }
    std::memcpy(output_ + count_, rest.data(), rest.size_bytes());
    previousBand_ = count_ + rest.size() - LastBand(rest).size();
    count_ += rest.size();
}

} // namespace shapekit
