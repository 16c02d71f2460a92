#include "shapekit/StackedUnion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace shapekit {

namespace {

struct FreeData {
    void operator()(pixman_region32_data_t* data) const { std::free(data); }
};

bool SameRuns(std::span<const pixman_box32_t> a, std::span<const pixman_box32_t> b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const pixman_box32_t& x, const pixman_box32_t& y) { return x.x1 == y.x1 && x.x2 == y.x2; });
}

} // namespace

std::optional<Region> StackedUnion::Unite(const Region& upper, const Region& lower) {
    const Boxes above = BoxesOf(upper);
    const Boxes below = BoxesOf(lower);
    if (above.empty() || below.empty() || !Stacked(above, below)) {
        return Region::Union(upper, lower);
    }
    // Cutting the seam's bands at the shared row can repeat their runs once more each.
    const std::size_t capacity =
        above.size() + below.size() + LastBand(above).size() + FirstBand(below).size();
    std::unique_ptr<pixman_region32_data_t, FreeData> data(static_cast<pixman_region32_data_t*>(
        std::malloc(sizeof(pixman_region32_data_t) + capacity * sizeof(pixman_box32_t))));
    if (!data) {
        return std::nullopt;
    }
    auto* boxes = reinterpret_cast<pixman_box32_t*>(data.get() + 1);
    StackedUnion writer(boxes);
    writer.Write(above, below);

    const pixman_box32_t upperExtents = upper.Extents();
    const pixman_box32_t lowerExtents = lower.Extents();
    pixman_region32_t united;
    united.extents = {std::min(upperExtents.x1, lowerExtents.x1), upperExtents.y1,
                      std::max(upperExtents.x2, lowerExtents.x2), lowerExtents.y2};
    if (writer.count_ == 1) {
        united.data = nullptr;
        return Region::Adopt(united);
    }
    data->size = static_cast<long>(capacity);
    data->numRects = static_cast<long>(writer.count_);
    united.data = data.release();
    return Region::Adopt(united);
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

void StackedUnion::Write(Boxes upper, Boxes lower) {
    const int row = lower.front().y1;
    if (row >= upper.back().y2) {
        AppendBands(upper);
        AppendBands(lower);
        return;
    }
    // The one shared row: the first's last band and the second's first band are cut at it and its runs put
    // together.
    const Boxes last = LastBand(upper);
    const Boxes first = FirstBand(lower);
    AppendBands(upper.first(upper.size() - last.size()));
    if (last.front().y1 < row) {
        AppendBand(last, {}, last.front().y1, row);
    }
    AppendBand(last, first, row, row + 1);
    if (first.front().y2 > row + 1) {
        AppendBand(first, {}, row + 1, first.front().y2);
    }
    AppendBands(lower.subspan(first.size()));
}

StackedUnion::Boxes StackedUnion::Previous() const {
    return {output_ + previousBand_, count_ - previousBand_};
}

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
    const Boxes last = LastBand(rest);
    previousBand_ = count_ + rest.size() - last.size();
    count_ += rest.size();
}

} // namespace shapekit
