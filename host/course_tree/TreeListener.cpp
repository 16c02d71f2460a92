/*
 * Forwards tree notifications straight to the course tree, adding the role where the handler needs
 * it. It holds the owner by reference, so the owner must outlive it.
 */
#include "host/course_tree/TreeListener.h"

#include "host/course_tree/CourseTree.h"

namespace host {

void TreeListener::OnFocusGained() {
    m_owner.TreeFocusGained(m_role);
}

void TreeListener::OnFocusLost() {
    m_owner.TreeFocusLost(m_role);
}

void TreeListener::OnMouseDown(int, int, float, float) {
    m_owner.TreeMouseDown();
}

void TreeListener::OnMouseMove(int, int, float x, float y) {
    m_owner.TreeMouseMove(m_role, x, y);
}

void TreeListener::OnMouseUp(int, int, float, float) {
    m_owner.TreeMouseUp();
}

void TreeListener::OnNodeClick(const std::string& key) {
    m_owner.TreeNodeClick(m_role, key);
}

// Expanding and collapsing reach the owner as the same toggle, without the direction; those of the
// unit tree are dropped.
void TreeListener::OnExpand(const std::string& key) {
    if (m_role == TreeRole::Lesson) {
        m_owner.LessonNodeToggled(key);
    }
}

void TreeListener::OnCollapse(const std::string& key) {
    if (m_role == TreeRole::Lesson) {
        m_owner.LessonNodeToggled(key);
    }
}

} // namespace host
