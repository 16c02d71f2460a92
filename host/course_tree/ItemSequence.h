#pragma once

#include "host/course_tree/SortKey.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace host {

class CourseItem;

// The ordered storage of the course list: a sequence of items, each with the sort key it had when it was
// placed, addressed by position 1 to Count(). Blocks of bounded size keep inserting at a position cheap, and
// a Fenwick tree over the block sizes finds the block of a position in logarithmic time.
//
// Invariant: m_blockSizes mirrors the block sizes, m_count is their sum, no block is empty, and m_descents is
// the number of neighbours (i, i+1) whose keys stand in descending order; the sequence is sorted exactly when
// m_descents is 0.
class ItemSequence {
public:
    struct Entry {
        SortKey key;
        std::shared_ptr<CourseItem> item;
    };

    size_t Count() const { return m_count; }
    bool Sorted() const { return m_descents == 0; }

    // 1-based; the caller keeps position within 1 to Count().
    const Entry& At(size_t position) const;
    // Inserts right after position (0: at the front).
    void InsertAfter(size_t position, Entry entry);
    // Inserts each entry, in the order given, right after LastPositionBefore(its key), and empties entries.
    // When an allocation fails, the entries not yet inserted stay in entries.
    void InsertAllInOrder(std::vector<Entry>& entries);
    // Takes the item's current key after an in-place change; the item must be in the sequence.
    void Rekey(const CourseItem& item, SortKey key);

    // The last position whose key is smaller than key, 0 when none: binary search while sorted, else a walk
    // from the end that passes over every block whose smallest key is not smaller.
    size_t LastPositionBefore(const SortKey& key) const;

    template <class Visit> void ForEach(Visit&& visit) const { ForEachFrom(1, visit); }

    // Visits the items from position on (past the end: none) while visit returns true.
    template <class Visit> void ForEachFrom(size_t position, Visit&& visit) const {
        if (position < 1 || position > m_count) {
            return;
        }
        const Place start = Locate(position);
        size_t offset = start.offset;
        for (size_t block = start.block; block < m_blocks.size(); ++block, offset = 0) {
            for (; offset < m_blocks[block].size(); ++offset) {
                if (!visit(*m_blocks[block][offset].item)) {
                    return;
                }
            }
        }
    }

private:
    struct Place {
        size_t block;
        size_t offset;
    };
    Place Locate(size_t position) const;
    size_t ItemsBefore(size_t block) const;
    void AddToBlockSize(size_t block, int64_t delta);
    void RebuildBlockSizes();
    // InsertAllInOrder while sorted, in one merge into new blocks with room to grow.
    void MergeInOrder(std::vector<Entry>& entries);
    void SplitIfFull(size_t block);
    void RecomputeSummary(size_t block);
    size_t BinarySearch(const SortKey& key) const;
    size_t Walk(const SortKey& key) const;

    std::vector<std::vector<Entry>> m_blocks;
    std::vector<SortKey> m_blockMins;
    std::vector<SortKey> m_blockLasts;
    std::vector<int64_t> m_blockSizes; // Fenwick tree, 1-based over the blocks
    size_t m_count = 0;
    size_t m_descents = 0;
};

} // namespace host
