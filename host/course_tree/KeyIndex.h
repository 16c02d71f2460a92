#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class CourseItem;

// The menu list's items under their keys, without regard to case. Each key is folded once, as it goes in,
// into one growing block of text; an open-addressing table (linear probing, at most half full) leads from a
// folded key's hash to its entry. So an item costs no allocation of its own here, and a lookup folds only
// the key it looks for.
class KeyIndex {
public:
    using ItemPtr = std::shared_ptr<CourseItem>;

    size_t Count() const { return m_entries.size(); }
    // Room for that many keys, so that a large build neither rehashes nor moves entries as it grows.
    void Reserve(size_t count);
    // nullptr when no item has the key; valid until the next Add.
    const ItemPtr* Find(std::string_view key) const;
    // Lists the item under the key unless an item has it already. The item under the key afterwards (valid
    // until the next Add) and whether it is the new one.
    std::pair<const ItemPtr*, bool> Add(std::string_view key, ItemPtr item);

private:
    // entry is 1-based; 0 marks a free slot.
    struct Slot {
        uint32_t hash;
        uint32_t entry;
    };
    struct Entry {
        size_t keyOffset;
        size_t keyLength;
        ItemPtr item;
    };

    std::string_view KeyOf(const Entry& entry) const;
    // The slot holding the folded key, or the free slot where it would go.
    size_t SlotFor(std::string_view folded, uint32_t hash) const;
    void Rehash(size_t slotCount);

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
    std::string m_keys;
};

} // namespace host
