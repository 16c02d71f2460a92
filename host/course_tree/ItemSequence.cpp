#include "host/course_tree/ItemSequence.h"

#include "host/course_tree/CourseItem.h"

#include <algorithm>
#include <iterator>

namespace host {

namespace {

// Small enough that inserting into a block moves little, large enough that there are few blocks.
constexpr size_t kMaxBlockSize = 1024;

int Descends(const ItemSequence::Entry* left, const ItemSequence::Entry* right) {
    return left && right && left->key > right->key ? 1 : 0;
}

} // namespace

const ItemSequence::Entry& ItemSequence::At(size_t position) const {
    const Place place = Locate(position);
    return m_blocks[place.block].entries[place.offset];
}

ItemSequence::Place ItemSequence::Locate(size_t position) const {
    // Descends the Fenwick tree to the first block whose running total reaches position.
    size_t block = 0;
    size_t remaining = position;
    size_t step = 1;
    while (step * 2 <= m_blocks.size()) {
        step *= 2;
    }
    for (; step > 0; step /= 2) {
        const size_t next = block + step;
        if (next <= m_blocks.size() && static_cast<size_t>(m_blockSizes[next]) < remaining) {
            block = next;
            remaining -= static_cast<size_t>(m_blockSizes[next]);
        }
    }
    return Place{block, remaining - 1};
}

size_t ItemSequence::ItemsBefore(size_t block) const {
    int64_t total = 0;
    for (size_t i = block; i > 0; i -= i & (~i + 1)) {
        total += m_blockSizes[i];
    }
    return static_cast<size_t>(total);
}

void ItemSequence::AddToBlockSize(size_t block, int64_t delta) {
    for (size_t i = block + 1; i < m_blockSizes.size(); i += i & (~i + 1)) {
        m_blockSizes[i] += delta;
    }
}

void ItemSequence::RebuildBlockSizes() {
    m_blockSizes.assign(m_blocks.size() + 1, 0);
    for (size_t block = 0; block < m_blocks.size(); ++block) {
        AddToBlockSize(block, static_cast<int64_t>(m_blocks[block].entries.size()));
    }
}

void ItemSequence::RecomputeMin(Block& block) {
    block.min = block.entries.front().key;
    for (const Entry& entry : block.entries) {
        if (entry.key < block.min) {
            block.min = entry.key;
        }
    }
}

void ItemSequence::SplitIfFull(size_t block) {
    std::vector<Entry>& full = m_blocks[block].entries;
    if (full.size() <= kMaxBlockSize) {
        return;
    }
    const auto middle = full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2);
    Block upper{std::vector<Entry>(std::make_move_iterator(middle), std::make_move_iterator(full.end())), {}};
    full.erase(middle, full.end());
    RecomputeMin(m_blocks[block]);
    RecomputeMin(upper);
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
    RebuildBlockSizes();
}

void ItemSequence::InsertAfter(size_t position, Entry entry) {
    const Entry* previous = position > 0 ? &At(position) : nullptr;
    const Entry* next = position < m_count ? &At(position + 1) : nullptr;
    m_descents += static_cast<size_t>(Descends(previous, &entry) + Descends(&entry, next));
    m_descents -= static_cast<size_t>(Descends(previous, next));

    if (m_blocks.empty()) {
        m_blocks.push_back(Block{{}, entry.key});
        RebuildBlockSizes();
    }
    Place place{m_blocks.size() - 1, m_blocks.back().entries.size()};
    if (position < m_count) {
        place = Locate(position + 1);
    }
    Block& block = m_blocks[place.block];
    if (entry.key < block.min) {
        block.min = entry.key;
    }
    block.entries.insert(block.entries.begin() + static_cast<std::ptrdiff_t>(place.offset), std::move(entry));
    AddToBlockSize(place.block, 1);
    ++m_count;
    SplitIfFull(place.block);
}

void ItemSequence::Rekey(const CourseItem& item, SortKey key) {
    size_t position = 0;
    for (Block& block : m_blocks) {
        for (Entry& entry : block.entries) {
            ++position;
            if (entry.item.get() != &item) {
                continue;
            }
            const Entry* previous = position > 1 ? &At(position - 1) : nullptr;
            const Entry* next = position < m_count ? &At(position + 1) : nullptr;
            m_descents -= static_cast<size_t>(Descends(previous, &entry) + Descends(&entry, next));
            entry.key = key;
            m_descents += static_cast<size_t>(Descends(previous, &entry) + Descends(&entry, next));
            RecomputeMin(block);
            return;
        }
    }
}

size_t ItemSequence::LastPositionBefore(const SortKey& key) const {
    return Sorted() ? BinarySearch(key) : Walk(key);
}

size_t ItemSequence::BinarySearch(const SortKey& key) const {
    const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(),
                                            [&](const Block& b) { return b.entries.back().key < key; });
    if (block == m_blocks.end()) {
        return m_count;
    }
    const auto inside = std::partition_point(block->entries.begin(), block->entries.end(),
                                             [&](const Entry& entry) { return entry.key < key; });
    return ItemsBefore(static_cast<size_t>(block - m_blocks.begin())) +
           static_cast<size_t>(inside - block->entries.begin());
}

size_t ItemSequence::Walk(const SortKey& key) const {
    size_t position = m_count;
    for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block) {
        if (!(block->min < key)) {
            position -= block->entries.size();
            continue;
        }
        for (auto entry = block->entries.rbegin(); entry != block->entries.rend(); ++entry) {
            if (entry->key < key) {
                return position;
            }
            --position;
        }
    }
    return 0;
}

} // namespace host
