/*
 * Joins two regions by writing the second's boxes behind the first's in the first's own grown
 * block. Unite makes sure that both have boxes and that Stacked holds before Write fills the block
 * through a BandWriter.
 */
#include "shapekit/StackedUnion.h"

#include "shapekit/RegionBlock.h"

#include <algorithm>

namespace shapekit {

std::optional<Region> StackedUnion::Unite(Region upper, const Region& lower) {
    const Boxes above = BoxesOf(upper);
    const Boxes below = BoxesOf(lower);
    if (above.empty() || below.empty() || !Stacked(above, below)) {
        return Region::Union(upper, lower);
    }
    const std::size_t upperCount = above.size();
    // Cutting the seam's bands at the shared row can repeat their runs once more each.
    const std::size_t capacity =
        upperCount + below.size() + BandWriter::LastBand(above).size() + BandWriter::FirstBand(below).size();
    // Both extents are read now because growing the block moves upper away.
    const pixman_box32_t upperExtents = upper.Extents();
    const pixman_box32_t lowerExtents = lower.Extents();
    auto block = RegionBlock::Grow(std::move(upper), capacity);
    if (!block) {
        return std::nullopt;
    }
    BandWriter writer(block->Boxes());
    // The upper boxes are named afresh from the block, since above was taken before the move and
    // the growth.
    Write(writer, {block->Boxes(), upperCount}, below);
    return block->Finish(writer.Count(), {std::min(upperExtents.x1, lowerExtents.x1), upperExtents.y1,
                                          std::max(upperExtents.x2, lowerExtents.x2), lowerExtents.y2});
}

StackedUnion::Boxes StackedUnion::BoxesOf(const Region& region) {
    return {region.Rectangles(), static_cast<std::size_t>(region.RectangleCount())};
}

bool StackedUnion::Stacked(Boxes upper, Boxes lower) {
    const int bottom = upper.back().y2;
    const int top = lower.front().y1;
    if (top >= bottom) {
        return true;
    }
    // The upper's last box is the rightmost of its last band and the lower's first box the
    // leftmost of its first, so one comparison covers the shared row. With bottom 10 and top 9,
    // that row is 9.
    return top == bottom - 1 && upper.back().x2 < lower.front().x1;
}

void StackedUnion::Write(BandWriter& writer, Boxes upper, Boxes lower) {
    const int row = lower.front().y1;
    if (row >= upper.back().y2) {
        writer.Keep(upper);
        writer.AppendBands(lower);
        return;
    }
    // The one shared row: the first's last band and the second's first band are cut at it and its runs put
    // together.
    const Boxes last = BandWriter::LastBand(upper);
    const Boxes first = BandWriter::FirstBand(lower);
    writer.Keep(upper.first(upper.size() - last.size()));
    // With a last band from y1 5 to y2 10 and row 9, rows 5 to 8 are written here with the upper
    // runs alone, and row 9 follows with the runs of both.
    if (last.front().y1 < row) {
        writer.AppendBand(last, {}, last.front().y1, row);
    }
    writer.AppendBand(last, first, row, row + 1);
    if (first.front().y2 > row + 1) {
        writer.AppendBand(first, {}, row + 1, first.front().y2);
    }
    writer.AppendBands(lower.subspan(first.size()));
}

} // namespace shapekit
