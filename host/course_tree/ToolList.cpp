/*
 * Appends tools, moving all of them to the vector when the fifth arrives.
 */
#include "host/course_tree/ToolList.h"

#include <iterator>

namespace host {

void ToolList::push_back(ToolPtr tool) {
    if (m_more.empty() && m_size < kHeld) {
        m_held[m_size++] = std::move(tool);
        return;
    }
    if (m_more.empty()) {
        m_more.reserve(2 * kHeld);
        // From here m_more is not empty, which is how begin() picks the storage.
        m_more.assign(std::make_move_iterator(m_held.begin()), std::make_move_iterator(m_held.end()));
    }
    m_more.push_back(std::move(tool));
    ++m_size;
}

} // namespace host
