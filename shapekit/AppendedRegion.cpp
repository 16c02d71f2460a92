#include "shapekit/AppendedRegion.h"

#include <algorithm>
#include <utility>

namespace shapekit {

bool AppendedRegion::LiesBelow(const pixman_box32_t* runs, int count) const {
    if (count == 0 || count_ == 0) {
        return true;
    }
    // The last box is the rightmost of the last band, whose bottom row is the region's last.
    const pixman_box32_t& last = block_->Boxes()[count_ - 1];
    const pixman_box32_t& first = runs[0];
    return first.y1 >= last.y2 || (first.y1 == last.y2 - 1 && last.x2 < first.x1);
}

bool AppendedRegion::Append(const pixman_box32_t* runs, int count, const pixman_box32_t& bounds) {
    if (count == 0) {
        return true;
    }
    const Boxes batch(runs, static_cast<std::size_t>(count));
    const std::size_t lastBand = count_ == 0 ? 0 : BandWriter::LastBand(Written()).size();
    // Cutting the last band at a shared row can repeat its runs once more.
    if (!Reserve(count_ + batch.size() + lastBand)) {
        return false;
    }
    const Boxes written = Written();
    BandWriter writer(block_->Boxes());
    writer.Keep(written);
    std::size_t next = 0;
    if (!written.empty() && batch.front().y1 < written.back().y2) {
        next = JoinSharedRow(writer, written, batch);
    }
    while (next < batch.size()) {
        const Boxes row = BandWriter::FirstBand(batch.subspan(next));
        writer.AppendBand(row, {}, row.front().y1, row.front().y2);
        next += row.size();
    }
    extents_ = count_ == 0
                   ? bounds
                   : pixman_box32_t{std::min(extents_.x1, bounds.x1), extents_.y1,
                                    std::max(extents_.x2, bounds.x2), std::max(extents_.y2, bounds.y2)};
    count_ = writer.Count();
    return true;
}

Region AppendedRegion::Take() {
    if (count_ == 0) {
        block_.reset();
        return Region();
    }
    // A block that cannot shrink is only larger than it need be.
    if (block_->Capacity() > count_) {
        block_->Resize(count_);
    }
    Region region = block_->Finish(count_, extents_);
    block_.reset();
    count_ = 0;
    return region;
}

bool AppendedRegion::Reserve(std::size_t capacity) {
    if (block_ && block_->Capacity() >= capacity) {
        return true;
    }
    const std::size_t grown = std::max({capacity, kFirstCapacity, block_ ? 2 * block_->Capacity() : 0});
    if (block_) {
        return block_->Resize(grown);
    }
    auto created = RegionBlock::Create(grown);
    if (!created) {
        return false;
    }
    block_.emplace(std::move(*created));
    return true;
}

AppendedRegion::Boxes AppendedRegion::Written() {
    return {block_->Boxes(), count_};
}

// The last band's runs are read while its place is rewritten: BandWriter reads each before writing there.
std::size_t AppendedRegion::JoinSharedRow(BandWriter& writer, Boxes written, Boxes batch) {
    const int row = batch.front().y1;
    const Boxes last = BandWriter::LastBand(written);
    const Boxes first = BandWriter::FirstBand(batch);
    writer.Keep(written.first(written.size() - last.size()));
    if (last.front().y1 < row) {
        writer.AppendBand(last, {}, last.front().y1, row);
    }
    writer.AppendBand(last, first, row, row + 1);
    return first.size();
}

} // namespace shapekit
