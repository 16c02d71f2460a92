/*
 * Remembers one node's key and colours so that they can be put back after a highlight. Save must
 * run before the node is recoloured, or Restore would bring back the highlight itself.
 */
#include "host/course_tree/NodeHighlight.h"

namespace host {

void NodeHighlight::Reset(platform::Colour fore, platform::Colour back) {
    m_key.clear();
    SetColours(fore, back);
}

void NodeHighlight::SetColours(platform::Colour fore, platform::Colour back) {
    m_fore = fore;
    m_back = back;
}

void NodeHighlight::Save(std::string_view key) {
    m_key = key;
    SetColours(m_tree.NodeForeColor(key), m_tree.NodeBackColor(key));
}

void NodeHighlight::Restore() const {
    if (m_key.empty() || !m_tree.HasNode(m_key)) {
        return;
    }
    m_tree.SetNodeForeColor(m_key, m_fore);
    m_tree.SetNodeBackColor(m_key, m_back);
}

} // namespace host
