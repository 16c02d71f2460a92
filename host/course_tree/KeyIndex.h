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

// The menu list's items under their keys, without regard to case. The entries (the item, its key's hash,
// where its folded key lies) and the folded keys are kept in the order they came. An open-addressing table
// (linear probing, at most half full) of 8-byte slots, a hash and an entry's number, finds them; a bit per
// hash value (the table's low hash bits and two more) says which keys can be listed at all.
//
// A key whose bit is clear is new without a look at the table: it is appended and waits, unindexed, until a
// lookup needs the table, which then takes all that wait at once, fetching their slots ahead. A key looked
// for right after the one found last (keys asked in the order they came, as a progress file in course order
// asks them) is found without the table. So a large course in course order reads the table hardly at all, and
// an item costs no allocation of its own here.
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
        uint32_t hash = 0;
        uint32_t keyOffset = 0;
        uint32_t keyLength = 0;
    };

    std::string_view KeyOf(const Entry& entry) const;
    bool MaybeListed(uint32_t hash) const;
    void MarkListed(uint32_t hash);
    // The entry under the folded key, or nullptr.
    const Entry* Lookup(std::string_view folded, uint32_t hash) const;
    // The slot holding the folded key, or the free slot where it would go; every entry indexed.
    size_t SlotFor(std::string_view folded, uint32_t hash) const;
    void IndexWaiting() const;
    void Grow(size_t slotCount);

    // Only a lookup indexes the entries that wait; the entries themselves never change there.
    mutable std::vector<Slot> m_slots;
    mutable size_t m_indexed = 0;
    mutable size_t m_nextGuess = 0;
    mutable bool m_guessing = true;
    std::vector<uint64_t> m_listedBits;
    std::vector<Entry> m_entries;
    std::string m_keys;
};

} // namespace host
