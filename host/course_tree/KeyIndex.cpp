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

// Never 0, which marks a free slot. Its low bits choose the slot, so all of them stay free to vary: with one
// of them fixed only every other slot could begin a probe, and the table would fill in long runs.
uint32_t HashOf(std::string_view folded) {
    const uint64_t hash = std::hash<std::string_view>{}(folded);
    const auto folded32 = static_cast<uint32_t>(hash ^ (hash >> 32));
    return folded32 == 0 ? 1u : folded32;
}

// Room for count keys at most half full, in a power of two.
size_t SlotsFor(size_t count) {
    // Eight keys fit in 16 slots; a ninth asks for 18, rounded up to 32.
    return std::max(kMinimumSlots, std::bit_ceil(count * 2));
}

} // namespace

void KeyIndex::Reserve(size_t count) {
    m_entries.reserve(count);
    if (SlotsFor(count) > m_slots.size()) {
        Grow(SlotsFor(count));
    }
}

const KeyIndex::ItemPtr* KeyIndex::Find(std::string_view key) const {
    if (m_entries.empty()) {
        return nullptr;
    }
    const FoldedKey folded(key);
    if (m_guessing && m_nextGuess < m_entries.size()) {
        if (KeyOf(m_entries[m_nextGuess]) == folded.View()) {
            return &m_entries[m_nextGuess++].item;
        }
        m_guessing = false;
    }
    const Entry* entry = Lookup(folded.View(), HashOf(folded.View()));
    if (entry == nullptr) {
        return nullptr;
    }
    // Guessing goes on while the keys come in order and stops when they do not, so that keys asked in another
    // order do not read an entry and its key in vain each time.
    const auto number = static_cast<size_t>(entry - m_entries.data());
    m_guessing = number == m_nextGuess;
    m_nextGuess = number + 1;
    return &entry->item;
}

std::pair<const KeyIndex::ItemPtr*, bool> KeyIndex::Add(std::string_view key, ItemPtr item) {
    if (SlotsFor(m_entries.size() + 1) > m_slots.size()) {
        Grow(SlotsFor(m_entries.size() + 1));
    }
    const FoldedKey folded(key);
    const uint32_t hash = HashOf(folded.View());
    if (const Entry* listed = Lookup(folded.View(), hash)) {
        return {&listed->item, false};
    }
    constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();
    if (folded.View().size() > kLimit - m_keys.size() || m_entries.size() >= kLimit) {
        throw std::length_error("the keys of the course list are too long");
    }
    const Entry& entry =
        m_entries.emplace_back(Entry{std::move(item), hash, static_cast<uint32_t>(m_keys.size()),
                                     static_cast<uint32_t>(folded.View().size())});
    m_keys += folded.View();
    MarkListed(hash);
    return {&entry.item, true};
}

std::string_view KeyIndex::KeyOf(const Entry& entry) const {
    return std::string_view(m_keys).substr(entry.keyOffset, entry.keyLength);
}

bool KeyIndex::MaybeListed(uint32_t hash) const {
    const size_t bit = hash & (m_listedBits.size() * 64 - 1);
    return (m_listedBits[bit / 64] >> (bit % 64) & 1) != 0;
}

void KeyIndex::MarkListed(uint32_t hash) {
    const size_t bit = hash & (m_listedBits.size() * 64 - 1);
    m_listedBits[bit / 64] |= uint64_t{1} << (bit % 64);
}

const KeyIndex::Entry* KeyIndex::Lookup(std::string_view folded, uint32_t hash) const {
    if (m_slots.empty() || !MaybeListed(hash)) {
        return nullptr;
    }
    IndexWaiting();
    const Slot& slot = m_slots[SlotFor(folded, hash)];
    return slot.hash == 0 ? nullptr : &m_entries[slot.entry];
}

size_t KeyIndex::SlotFor(std::string_view folded, uint32_t hash) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.hash == 0 || (slot.hash == hash && KeyOf(m_entries[slot.entry]) == folded)) {
            return at;
        }
    }
}

// The waiting keys are new, each unlike every other: each takes the first free slot from its own.
void KeyIndex::IndexWaiting() const {
    constexpr size_t kAhead = 16;
    const size_t mask = m_slots.size() - 1;
    for (; m_indexed < m_entries.size(); ++m_indexed) {
        if (m_indexed + kAhead < m_entries.size()) {
            __builtin_prefetch(&m_slots[m_entries[m_indexed + kAhead].hash & mask]);
        }
        const uint32_t hash = m_entries[m_indexed].hash;
        size_t at = hash & mask;
        while (m_slots[at].hash != 0) {
            at = (at + 1) & mask;
        }
        m_slots[at] = Slot{hash, static_cast<uint32_t>(m_indexed)};
    }
}

void KeyIndex::Grow(size_t slotCount) {
    m_slots.assign(slotCount, Slot{});
    m_indexed = 0;
    // Four bits a slot, few enough to stay in the processor's nearest caches: with the table at most half
    // full, a new key finds its bit set about once in eight.
    m_listedBits.assign(slotCount / 16, 0);
    for (const Entry& entry : m_entries) {
        MarkListed(entry.hash);
    }
}

} // namespace host
