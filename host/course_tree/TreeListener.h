#pragma once

#include "host/course_tree/TreeRole.h"
#include "platform/TreeView.h"

#include <string>

namespace host {

class CourseTree;

// Hands the notifications of one of the two trees to the course tree, which tells the trees apart by role.
class TreeListener : public platform::TreeViewEvents {
public:
    TreeListener(CourseTree& owner, TreeRole role) : m_owner(owner), m_role(role) {}

    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnMouseDown(int button, int shift, float x, float y) override;
    void OnMouseMove(int button, int shift, float x, float y) override;
    void OnMouseUp(int button, int shift, float x, float y) override;
    void OnNodeClick(const std::string& key) override;
    void OnExpand(const std::string& key) override;
    void OnCollapse(const std::string& key) override;

private:
    CourseTree& m_owner;
    TreeRole m_role;
};

} // namespace host
