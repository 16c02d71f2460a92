#pragma once

// Checklist:
// - AddNode (top level; relationship 4 child of the relative; 1 last sibling of the relative), Clear,
//   HasNode, NodeText; a duplicate key is core::Error 35602, an unknown key 35601
// - per node text and back colour (read back exactly as set, kNoColour for none), font size, bold,
//   expanded, selected; marks (a check after the text, and said to a screen reader as the node's text
//   and description); the current node, apart from the selection
// - SelectedNode, HitTest in tree pixels; SetRedraw; SetTabStops (pixels, see TabStops); SetPicture
// - notifications through TreeWidget; the Control placement of QtControl

#include "platform/TreeView.h"
#include "platform/qt/DeferredOwner.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/TreeWidget.h"

namespace platform::qt {

class QtTreeView : public QtControl<TreeView> {
public:
    QtTreeView(QWidget& surface, std::string name);
    ~QtTreeView() override;

    void SetListener(TreeViewEvents* listener) override;

    void AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                 std::string_view text) override;
    void Clear() override;
    bool HasNode(std::string_view key) const override;
    std::string NodeText(std::string_view key) const override;

    void SetNodeForeColor(std::string_view key, Colour colour) override;
    Colour NodeForeColor(std::string_view key) const override;
    void SetNodeBackColor(std::string_view key, Colour colour) override;
    Colour NodeBackColor(std::string_view key) const override;
    void SetNodeFontSize(std::string_view key, float points) override;
    void SetNodeBold(std::string_view key, bool bold) override;
    void SetNodeExpanded(std::string_view key, bool expanded) override;
    void SetNodeSelected(std::string_view key, bool selected) override;
    void SetNodeMarks(std::string_view key, int marks) override;
    int NodeMarks(std::string_view key) const override;
    void SetCurrentNode(std::string_view key) override;
    std::optional<std::string> CurrentNode() const override;

    std::optional<std::string> SelectedNode() const override;
    std::optional<std::string> HitTest(int x, int y) const override;

    void SetRedraw(bool redraw) override;
    void SetTabStops(std::string_view tabStops) override;
    void SetPicture(PicturePtr picture) override;

    TreeWidget* Tree() const { return m_tree.get(); }

protected:
    QWidget* Widget() const override { return m_tree.get(); }

private:
    // The tree's widget; "Object required" once the surface has taken it down.
    TreeWidget& LiveTree() const;
    QTreeWidgetItem& Node(std::string_view key) const { return LiveTree().Node(key); }

    DeferredOwner<TreeWidget> m_tree;
};

} // namespace platform::qt
