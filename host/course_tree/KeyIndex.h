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

// The menu list's items under their keys, without regard to case: an open-addressing table (linear probing,
// at most half full) of 8-byte slots, each a key's hash and the number of its entry; the entries (the item
// and where its key lies) and the keys, folded once as they went in, are kept in the order they came. So the
// probes of a large course run over a table small enough for the processor's caches, an item costs no
// allocation of its own here, a lookup folds only the key it looks for, and keys that come in course order
// are read in course order.
class KeyIndex {
public:
    using ItemPtr = std::shared_ptr<CourseItem>;

    size_t Count() const { return m_entries.size(); }
    // Room for that many keys, so that a large build does not rehash as it grows.
    void Reserve(size_t count);
    // nullptr when no item has the key; valid until the next Add.
    const ItemPtr* Find(std::string_view key) const;
    // Lists the item under the key unless an item has it already. The item under the key afterwards (valid
    // until the next Add) and whether it is the new one.
    std::pair<const ItemPtr*, bool> Add(std::string_view key, ItemPtr item);

private:
    // hash is never 0 in a slot in use; entry numbers the entry from 0.
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = 0;
    };
    struct Entry {
        ItemPtr item;
        uint32_t keyOffset = 0;
        uint32_t keyLength = 0;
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
