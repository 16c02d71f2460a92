/*
 * Maps folded keys to items in a table whose size is a power of two. Lookups and additions fold
 * and hash the key, then probe from its home slot to a match or a free slot. Growth happens before
 * probing, so a free slot always exists to end the search.
 */
#include "host/course_tree/KeyIndex.h"

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <stdexcept>

namespace host {

namespace {

constexpr size_t kMinimumSlots = 16;

// A key folded as core::FoldCase folds it; ASCII keys that fit, as course ids do, without an allocation.
class FoldedKey {
public:
    // The view points into this object's own storage, which is why copying is disabled; only the
    // characters written here are exposed.
    explicit FoldedKey(std::string_view key) {
        if (key.size() > m_inline.size() || !std::ranges::all_of(key, IsAscii)) {
            m_folded = core::FoldCase(key);
            m_view = m_folded;
            return;
        }
        std::ranges::transform(key, m_inline.begin(), LowerAscii);
        m_view = std::string_view(m_inline.data(), key.size());
    }
    FoldedKey(const FoldedKey&) = delete;
    FoldedKey& operator=(const FoldedKey&) = delete;

    std::string_view View() const { return m_view; }

private:
    static bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
    static char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

    std::array<char, 64> m_inline;
    std::string m_folded;
    std::string_view m_view;
};

// Never 0, which marks a free slot.
uint32_t HashOf(std::string_view folded) {
    const uint64_t hash = std::hash<std::string_view>{}(folded);
    return static_cast<uint32_t>(hash ^ (hash >> 32)) | 1u;
}

// Room for count keys at most half full, in a power of two.
size_t SlotsFor(size_t count) {
    // Eight keys fit in 16 slots; a ninth asks for 18, rounded up to 32.
    return std::max(kMinimumSlots, std::bit_ceil(count * 2));
}

} // namespace

void KeyIndex::Reserve(size_t count) {
    if (SlotsFor(count) > m_slots.size()) {
        Rehash(SlotsFor(count));
    }
}

const KeyIndex::ItemPtr* KeyIndex::Find(std::string_view key) const {
    // An index that never had a key may have no slots at all, and probing would then read outside
    // the table.
    if (m_count == 0) {
        return nullptr;
    }
    const FoldedKey folded(key);
    const Slot& slot = m_slots[SlotFor(folded.View(), HashOf(folded.View()))];
    return slot.hash == 0 ? nullptr : &slot.item;
}

std::pair<const KeyIndex::ItemPtr*, bool> KeyIndex::Add(std::string_view key, ItemPtr item) {
    if (SlotsFor(m_count + 1) > m_slots.size()) {
        Rehash(SlotsFor(m_count + 1));
    }
    const FoldedKey folded(key);
    const uint32_t hash = HashOf(folded.View());
    Slot& slot = m_slots[SlotFor(folded.View(), hash)];
    if (slot.hash != 0) {
        // The earlier item keeps the key, and the one passed in is dropped.
        return {&slot.item, false};
    }
    StoreKey(slot, folded.View());
    slot.item = std::move(item);
    // Setting the hash is what marks the slot as used, so it follows StoreKey, which can throw and
    // must then leave the slot free.
    slot.hash = hash;
    ++m_count;
    return {&slot.item, true};
}

std::string_view KeyIndex::KeyOf(const Slot& slot) const {
    if (slot.keyLength <= kInlineKeyLength) {
        return std::string_view(slot.inlineKey.data(), slot.keyLength);
    }
    return std::string_view(m_keys).substr(slot.keyOffset, slot.keyLength);
}

void KeyIndex::StoreKey(Slot& slot, std::string_view folded) {
    constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();
    // Offsets and lengths are 32-bit. The first test keeps the subtraction in the second from
    // wrapping.
    if (folded.size() > kLimit || m_keys.size() > kLimit - folded.size()) {
        throw std::length_error("the keys of the course list are too long");
    }
    slot.keyLength = static_cast<uint32_t>(folded.size());
    if (folded.size() <= kInlineKeyLength) {
        std::ranges::copy(folded, slot.inlineKey.begin());
        return;
    }
    slot.keyOffset = static_cast<uint32_t>(m_keys.size());
    m_keys += folded;
}

size_t KeyIndex::SlotFor(std::string_view folded, uint32_t hash) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        // Comparing hashes first avoids most text comparisons, but equal hashes still need the
        // keys compared.
        if (slot.hash == 0 || (slot.hash == hash && KeyOf(slot) == folded)) {
            return at;
        }
    }
}

void KeyIndex::Rehash(size_t slotCount) {
    // The new table is allocated before the old one is given up, so a failed allocation changes
    // nothing.
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slotCount));
    const size_t mask = slotCount - 1;
    for (Slot& slot : old) {
        if (slot.hash == 0) {
            continue;
        }
        size_t at = slot.hash & mask;
        // The keys are already distinct, so any free slot will do without comparing text. Stored
        // offsets stay valid because m_keys is untouched.
        while (m_slots[at].hash != 0) {
            at = (at + 1) & mask;
        }
        m_slots[at] = std::move(slot);
    }
}

} // namespace host
