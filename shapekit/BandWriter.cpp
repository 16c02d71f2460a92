/*
 * Builds a banded list of boxes in a caller's array, tracking where the last band starts so that
 * the next can be compared with it. Keep adopts boxes already in place, and the append methods
 * continue from there. Nothing checks the array's room, so the caller must reserve it.
 */
#include "shapekit/BandWriter.h"

#include <algorithm>
#include <cstring>

namespace shapekit {

namespace {

bool SameRuns(BandWriter::Boxes a, BandWriter::Boxes b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const pixman_box32_t& x, const pixman_box32_t& y) { return x.x1 == y.x1 && x.x2 == y.x2; });
}

} // namespace

BandWriter::Boxes BandWriter::FirstBand(Boxes boxes) {
    const auto end = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const pixman_box32_t& box) { return box.y1 != boxes.front().y1; });
    return boxes.first(static_cast<std::size_t>(end - boxes.begin()));
}

BandWriter::Boxes BandWriter::LastBand(Boxes boxes) {
    // Searching from the back touches little more than the last band, however long the list is.
    const auto start = std::find_if(boxes.rbegin(), boxes.rend(),
                                    [&](const pixman_box32_t& box) { return box.y1 != boxes.back().y1; });
    return boxes.last(static_cast<std::size_t>(start - boxes.rbegin()));
}

void BandWriter::Keep(Boxes bands) {
    count_ = bands.size();
    previousBand_ = bands.empty() ? 0 : count_ - LastBand(bands).size();
}

void BandWriter::AppendBand(Boxes left, Boxes right, int y1, int y2) {
    const Boxes previous = Previous();
    // The size test must come first, since taking the first and last runs needs a previous band at
    // least that long. With equal runs, a band from 0 to 5 followed by one from 5 to 6 becomes one
    // from 0 to 6, and the count stays the same.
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

void BandWriter::AppendBands(Boxes bands) {
    if (bands.empty()) {
        return;
    }
    const Boxes first = FirstBand(bands);
    AppendBand(first, {}, first.front().y1, first.front().y2);
    const Boxes rest = bands.subspan(first.size());
    if (rest.empty()) {
        return;
    }
    // The remaining bands are already joined among themselves, so they are copied unchanged. They
    // must not overlap the output.
    std::memcpy(output_ + count_, rest.data(), rest.size_bytes());
    previousBand_ = count_ + rest.size() - LastBand(rest).size();
    count_ += rest.size();
}

} // namespace shapekit
