/*
 * Builds a batch's region in one pass over its runs when InScanOrder accepts them, and through
 * Region::FromRectangles otherwise. The direct pass groups runs by y1 and hands each row to a
 * BandWriter that writes into a block sized for the batch.
 */
#include "shapekit/RunRegion.h"

#include "shapekit/BandWriter.h"
#include "shapekit/RegionBlock.h"

namespace shapekit {

std::optional<Region> RunRegion::FromBatch(const RectangleBuffer& batch) {
    const pixman_box32_t* runs = batch.Rectangles();
    const int count = batch.Count();
    if (count < 2 || !InScanOrder(runs, count)) {
        return Region::FromRectangles(runs, count);
    }
    auto block = RegionBlock::Create(static_cast<std::size_t>(count));
    if (!block) {
        return std::nullopt;
    }
    BandWriter writer(block->Boxes());
    int rowStart = 0;
    // i goes one past the last run so that the final row is closed too; testing i == count first
    // keeps runs[count] unread.
    for (int i = 1; i <= count; ++i) {
        if (i == count || runs[i].y1 != runs[rowStart].y1) {
            const BandWriter::Boxes row(runs + rowStart, static_cast<std::size_t>(i - rowStart));
            writer.AppendBand(row, {}, runs[rowStart].y1, runs[rowStart].y2);
            rowStart = i;
        }
    }
    return block->Finish(writer.Count(), batch.Bounds());
}

bool RunRegion::InScanOrder(const pixman_box32_t* runs, int count) {
    for (int i = 0; i < count; ++i) {
        const pixman_box32_t& run = runs[i];
        if (run.x1 >= run.x2 || run.y2 != run.y1 + 1) {
            return false;
        }
        // Within a row the gap is strict: after a run ending at 3, one starting at 3 is refused
        // and one starting at 4 accepted.
        if (i > 0 && !(run.y1 > runs[i - 1].y1 || (run.y1 == runs[i - 1].y1 && run.x1 > runs[i - 1].x2))) {
            return false;
        }
    }
    return true;
}

} // namespace shapekit
