#pragma once

#include "host/course_tree/ItemSequence.h"

#include <cstddef>
#include <vector>

namespace host {

// The item sequence with the entries that go where their keys place them gathered first. Placed one at a
// time, the entries of a shuffled course list each land in a random block; gathered, they go in together, in
// one sort and merge, when the sequence is next looked at or changed otherwise, in the order that placing
// them one at a time gives.
//
// Invariant: entries wait only while the settled sequence is sorted.
class DeferredItemSequence {
public:
    using Entry = ItemSequence::Entry;

    size_t Count() const { return m_settled.Count() + m_waiting.size(); }
    // Entries placed by their keys keep a sorted sequence sorted, so those waiting leave this as it is.
    bool Sorted() const { return m_settled.Sorted(); }

    // 1-based; the caller keeps position within 1 to Count().
    const Entry& At(size_t position) const { return Settled().At(position); }
    // Room for entries to wait until the sequence holds that many, so that a large build does not move them
    // as it grows.
    void Reserve(size_t count) { m_waiting.reserve(count > Count() ? count - m_settled.Count() : 0); }
    // Inserts right after position (0: at the front).
    void InsertAfter(size_t position, Entry entry);
    // Inserts right after LastPositionBefore(entry.key).
    void InsertInOrder(Entry entry);
    // Takes the item's current key after an in-place change; the item must be in the sequence.
    void Rekey(const CourseItem& item, SortKey key);
    size_t LastPositionBefore(const SortKey& key) const { return Settled().LastPositionBefore(key); }

    template <class Visit> void ForEach(Visit&& visit) const { Settled().ForEach(visit); }
    template <class Visit> void ForEachFrom(size_t position, Visit&& visit) const {
        Settled().ForEachFrom(position, visit);
    }

private:
    const ItemSequence& Settled() const;

    // Settling changes how the entries are stored, not the sequence they form, so a reader may settle.
    mutable ItemSequence m_settled;
    mutable std::vector<Entry> m_waiting;
};

} // namespace host
