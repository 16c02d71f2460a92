/*
 * Queues entries placed by key while the settled sequence is sorted, and flushes that queue before
 * anything depends on positions.
 */
#include "host/course_tree/DeferredItemSequence.h"

namespace host {

const ItemSequence& DeferredItemSequence::Settled() const {
    if (!m_waiting.empty()) {
        m_settled.InsertAllInOrder(m_waiting);
    }
    return m_settled;
}

void DeferredItemSequence::InsertAfter(size_t position, Entry entry) {
    // A position counts the waiting entries too, so they must be in place before it is used.
    Settled();
    m_settled.InsertAfter(position, std::move(entry));
}

void DeferredItemSequence::InsertInOrder(Entry entry) {
    if (!m_settled.Sorted()) {
        m_settled.InsertAfter(m_settled.LastPositionBefore(entry.key), std::move(entry));
        return;
    }
    m_waiting.push_back(std::move(entry));
}

void DeferredItemSequence::Rekey(const CourseItem& item, SortKey key) {
    Settled();
    m_settled.Rekey(item, key);
}

} // namespace host
