/*
 * Holds the ordered items in blocks of limited size, so that an insertion moves few entries. A
 * Fenwick tree over the block sizes turns a 1-based position into a block and offset and back, and
 * a smallest and a last key per block let searches pass over whole blocks. The number of
 * neighbouring pairs with falling keys is kept up to date, which tells whether the sequence is
 * sorted and so whether a search may halve its way or has to walk. Each change to the entries must
 * carry the sizes, keys and count along with it.
 */
#include "host/course_tree/ItemSequence.h"

#include "host/course_tree/CourseItem.h"

#include <algorithm>
#include <iterator>

namespace host {

namespace {

// Small enough that inserting into a block moves little, large enough that there are few blocks.
constexpr size_t kMaxBlockSize = 128;
// Half full, so a block made by a merge takes 64 more entries before the next one splits it.
constexpr size_t kRefilledBlockSize = kMaxBlockSize / 2;
// Below one new entry in this many of the sequence, placing each moves less than merging them all in.
constexpr size_t kFewEntriesShare = 16;

// A missing neighbour at either end and a pair of equal keys both count as no descent.
int Descends(const ItemSequence::Entry* left, const ItemSequence::Entry* right) {
    return left && right && left->key > right->key ? 1 : 0;
}

} // namespace

const ItemSequence::Entry& ItemSequence::At(size_t position) const {
    const Place place = Locate(position);
    return m_blocks[place.block][place.offset];
}

ItemSequence::Place ItemSequence::Locate(size_t position) const {
    // Descends the Fenwick tree to the first block whose running total reaches position.
    size_t block = 0;
    size_t remaining = position;
    size_t step = 1;
    // Finds the largest power of two not above the number of blocks, the first stride of the
    // descent.
    while (step * 2 <= m_blocks.size()) {
        step *= 2;
    }
    for (; step > 0; step /= 2) {
        const size_t next = block + step;
        // With blocks of 64, 64 and 10, position 130 skips node 2 (128) and keeps 2, giving the
        // third block at offset 1. The comparison is strict so that position 128 stays in the
        // second block as its last entry, at offset 63.
        if (next <= m_blocks.size() && static_cast<size_t>(m_blockSizes[next]) < remaining) {
            block = next;
            remaining -= static_cast<size_t>(m_blockSizes[next]);
        }
    }
    return Place{block, remaining - 1};
}

size_t ItemSequence::ItemsBefore(size_t block) const {
    int64_t total = 0;
    // i & (~i + 1) is the lowest set bit of i. For block 3 the loop adds nodes 3 and 2, which
    // together cover the first three blocks.
    for (size_t i = block; i > 0; i -= i & (~i + 1)) {
        total += m_blockSizes[i];
    }
    return static_cast<size_t>(total);
}

void ItemSequence::AddToBlockSize(size_t block, int64_t delta) {
    // Node 0 is unused, so block 0 starts at node 1; adding the lowest set bit climbs to each
    // larger node that covers the block.
    for (size_t i = block + 1; i < m_blockSizes.size(); i += i & (~i + 1)) {
        m_blockSizes[i] += delta;
    }
}

// In one pass: each node hands its total on to its parent.
void ItemSequence::RebuildBlockSizes() {
    m_blockSizes.assign(m_blocks.size() + 1, 0);
    for (size_t node = 1; node < m_blockSizes.size(); ++node) {
        m_blockSizes[node] += static_cast<int64_t>(m_blocks[node - 1].size());
        const size_t parent = node + (node & (~node + 1));
        if (parent < m_blockSizes.size()) {
            m_blockSizes[parent] += m_blockSizes[node];
        }
    }
}

// The block must not be empty. The smallest key needs a full scan because an unsorted sequence may
// hold it anywhere, while the last key goes by place, not by size.
void ItemSequence::RecomputeSummary(size_t block) {
    const std::vector<Entry>& entries = m_blocks[block];
    SortKey smallest = entries.front().key;
    for (const Entry& entry : entries) {
        if (entry.key < smallest) {
            smallest = entry.key;
        }
    }
    m_blockMins[block] = smallest;
    m_blockLasts[block] = entries.back().key;
}

void ItemSequence::SplitIfFull(size_t block) {
    std::vector<Entry>& full = m_blocks[block];
    if (full.size() <= kMaxBlockSize) {
        return;
    }
    // A block splits when it reaches 129 entries: 64 stay and 65 move to the new block after it.
    const auto middle = full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2);
    std::vector<Entry> upper(std::make_move_iterator(middle), std::make_move_iterator(full.end()));
    full.erase(middle, full.end());
    const auto after = static_cast<std::ptrdiff_t>(block) + 1;
    // This may move the blocks in memory, so the reference full must not be used from here on.
    m_blocks.insert(m_blocks.begin() + after, std::move(upper));
    m_blockMins.insert(m_blockMins.begin() + after, SortKey{});
    m_blockLasts.insert(m_blockLasts.begin() + after, SortKey{});
    RecomputeSummary(block);
    RecomputeSummary(block + 1);
    // The blocks behind the new one have all moved up by one, which adjusting single sizes cannot
    // express.
    RebuildBlockSizes();
}

void ItemSequence::InsertAfter(size_t position, Entry entry) {
    const Entry* previous = position > 0 ? &At(position) : nullptr;
    const Entry* next = position < m_count ? &At(position + 1) : nullptr;
    // The new entry replaces one neighbouring pair with two. Putting 5 between 9 and 3 adds two
    // descents and removes one; putting 5 between 3 and 9 changes nothing.
    m_descents += static_cast<size_t>(Descends(previous, &entry) + Descends(&entry, next));
    m_descents -= static_cast<size_t>(Descends(previous, next));

    if (m_blocks.empty()) {
        m_blocks.emplace_back();
        m_blockMins.push_back(entry.key);
        m_blockLasts.push_back(entry.key);
        RebuildBlockSizes();
    }
    // The place for appending, as there is no entry at m_count + 1 to locate. Elsewhere the entry
    // takes the place of the one now at position + 1.
    Place place{m_blocks.size() - 1, m_blocks.back().size()};
    if (position < m_count) {
        place = Locate(position + 1);
    }
    std::vector<Entry>& block = m_blocks[place.block];
    // The summary is updated while entry still holds its value; the insertion below moves it away.
    if (entry.key < m_blockMins[place.block]) {
        m_blockMins[place.block] = entry.key;
    }
    if (place.offset == block.size()) {
        m_blockLasts[place.block] = entry.key;
    }
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(place.offset), std::move(entry));
    AddToBlockSize(place.block, 1);
    ++m_count;
    SplitIfFull(place.block);
}

void ItemSequence::InsertAllInOrder(std::vector<Entry>& entries) {
    // With 1600 entries in place, 100 new ones are merged and 99 are placed singly. Merging also
    // needs a sorted sequence, since it runs through both sides in key order.
    if (Sorted() && entries.size() * kFewEntriesShare >= m_count) {
        MergeInOrder(entries);
        return;
    }
    size_t placed = 0;
    try {
        for (; placed < entries.size(); ++placed) {
            InsertAfter(LastPositionBefore(entries[placed].key), entries[placed]);
        }
    } catch (...) {
        // Drops the entries that earlier turns placed, so a caller who tries again does not insert
        // them twice.
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(placed));
        throw;
    }
    entries.clear();
}

// Everything the merged sequence needs is allocated before an entry moves, so a failed allocation leaves the
// sequence and the entries as they were.
void ItemSequence::MergeInOrder(std::vector<Entry>& entries) {
    const size_t total = m_count + entries.size();
    // Rounded up, so each block receives at least one entry: 130 entries make blocks of 64, 64 and
    // 2.
    const size_t blockCount = (total + kRefilledBlockSize - 1) / kRefilledBlockSize;
    std::vector<std::vector<Entry>> blocks(blockCount);
    for (std::vector<Entry>& block : blocks) {
        block.reserve(kRefilledBlockSize);
    }
    std::vector<SortKey> mins;
    std::vector<SortKey> lasts;
    std::vector<int64_t> blockSizes;
    mins.reserve(blockCount);
    lasts.reserve(blockCount);
    // Reserved here because RebuildBlockSizes fills this vector after the entries have moved, when
    // it must not need new memory.
    blockSizes.reserve(blockCount + 1);

    // Each entry goes in before the equal keys already there, so among equal keys the later stands first:
    // reversed, sorted stably, and taken ahead of the older equal ones. Entries that came in strictly rising
    // order, as a course list in course order does, stand so already.
    const bool rising =
        std::adjacent_find(entries.begin(), entries.end(), [](const Entry& left, const Entry& right) {
            return !(left.key < right.key);
        }) == entries.end();
    if (!rising) {
        std::reverse(entries.begin(), entries.end());
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& left, const Entry& right) { return left.key < right.key; });
    }
    size_t block = 0;
    const auto put = [&](Entry& entry) {
        if (blocks[block].size() == kRefilledBlockSize) {
            ++block;
        }
        blocks[block].push_back(std::move(entry));
    };
    auto next = entries.begin();
    for (std::vector<Entry>& older : m_blocks) {
        for (Entry& entry : older) {
            // New entries go ahead of older ones with an equal key: a new 5 merged into 2, 5, 5
            // lands right after the 2, where InsertAfter would have put it.
            for (; next != entries.end() && !(entry.key < next->key); ++next) {
                put(*next);
            }
            put(entry);
        }
    }
    for (; next != entries.end(); ++next) {
        put(*next);
    }
    for (const std::vector<Entry>& filled : blocks) {
        mins.push_back(filled.front().key);
        lasts.push_back(filled.back().key);
    }
    m_blocks = std::move(blocks);
    m_blockMins = std::move(mins);
    m_blockLasts = std::move(lasts);
    m_blockSizes = std::move(blockSizes);
    // m_descents needs no change: the sequence was sorted before the merge and still is.
    m_count = total;
    RebuildBlockSizes();
    entries.clear();
}

// Finds the item by identity in a scan from the front and changes its key without moving it, so
// the sequence may become unsorted or sorted again. An item that is not there changes nothing.
void ItemSequence::Rekey(const CourseItem& item, SortKey key) {
    size_t position = 0;
    for (size_t block = 0; block < m_blocks.size(); ++block) {
        for (Entry& entry : m_blocks[block]) {
            ++position;
            if (entry.item.get() != &item) {
                continue;
            }
            const Entry* previous = position > 1 ? &At(position - 1) : nullptr;
            const Entry* next = position < m_count ? &At(position + 1) : nullptr;
            // The pairs on both sides are taken out under the old key and counted again under the
            // new one, so the key must change between the two steps.
            m_descents -= static_cast<size_t>(Descends(previous, &entry) + Descends(&entry, next));
            entry.key = key;
            m_descents += static_cast<size_t>(Descends(previous, &entry) + Descends(&entry, next));
            RecomputeSummary(block);
            return;
        }
    }
}

size_t ItemSequence::LastPositionBefore(const SortKey& key) const {
    return Sorted() ? BinarySearch(key) : Walk(key);
}

size_t ItemSequence::BinarySearch(const SortKey& key) const {
    // In a sorted sequence the last keys rise from block to block, so the first block whose last
    // key is not below key holds the boundary. For keys 1, 3, 3, 7, looking for 3 gives 1 and
    // looking for 8 gives 4, the whole count.
    const auto last = std::partition_point(m_blockLasts.begin(), m_blockLasts.end(),
                                           [&](const SortKey& blockLast) { return blockLast < key; });
    const auto block = static_cast<size_t>(last - m_blockLasts.begin());
    if (block == m_blocks.size()) {
        return m_count;
    }
    const std::vector<Entry>& entries = m_blocks[block];
    const auto inside = std::partition_point(entries.begin(), entries.end(),
                                             [&](const Entry& entry) { return entry.key < key; });
    return ItemsBefore(block) + static_cast<size_t>(inside - entries.begin());
}

// Searches from the back for the last entry with a smaller key, whatever the order: for keys 4, 9,
// 2, 6, looking for 5 stops at the 2 and gives 3.
size_t ItemSequence::Walk(const SortKey& key) const {
    size_t position = m_count;
    for (size_t block = m_blocks.size(); block-- > 0;) {
        const std::vector<Entry>& entries = m_blocks[block];
        // No entry here is below key, so the whole block is passed over and its size taken off the
        // position.
        if (!(m_blockMins[block] < key)) {
            position -= entries.size();
            continue;
        }
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->key < key) {
                return position;
            }
            --position;
        }
    }
    // No key is smaller, and inserting after position 0 puts the entry at the front.
    return 0;
}

} // namespace host
