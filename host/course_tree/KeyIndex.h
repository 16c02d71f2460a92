#pragma once

#include <array>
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
// at most half full) whose slots hold the item and its key folded once, as it went in. A key that does not
// fit in the slot is kept in one growing block of text. So an item costs no allocation of its own here, a
// lookup folds only the key it looks for, and finding a course id reads one slot.
class KeyIndex {
public:
    using ItemPtr = std::shared_ptr<CourseItem>;

    size_t Count() const { return m_count; }
    // Room for that many keys, so that a large build does not rehash as it grows.
    void Reserve(size_t count);
    // nullptr when no item has the key; valid until the next Add.
    const ItemPtr* Find(std::string_view key) const;
    // Lists the item under the key unless an item has it already. The item under the key afterwards (valid
    // until the next Add) and whether it is the new one.
    std::pair<const ItemPtr*, bool> Add(std::string_view key, ItemPtr item);

private:
    static constexpr size_t kInlineKeyLength = 20;
    // hash is never 0 in a slot in use. The key is in inlineKey when it fits, else at keyOffset in m_keys.
    struct Slot {
        ItemPtr item;
        uint32_t hash = 0;
        uint32_t keyLength = 0;
        uint32_t keyOffset = 0;
        std::array<char, kInlineKeyLength> inlineKey{};
    };

    std::string_view KeyOf(const Slot& slot) const;
    void StoreKey(Slot& slot, std::string_view folded);
    // The slot holding the folded key, or the free slot where it would go.
    size_t SlotFor(std::string_view folded, uint32_t hash) const;
    void Rehash(size_t slotCount);

    std::vector<Slot> m_slots;
    size_t m_count = 0;
    std::string m_keys;
};

} // namespace host
