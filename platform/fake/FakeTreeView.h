#pragma once

#include "platform/TreeView.h"
#include "platform/fake/FakeControl.h"

#include <vector>

namespace platform::fake {

// A tree as a node list in display order (each node followed by its descendants). Rows are kRowHeight pixels
// high and span the tree's width: row n holds the n-th node whose ancestors are all expanded, and only rows
// inside the tree's height can be hit. Scrolling is not modelled. Nodes may have an empty key, as the real
// control allows; such nodes cannot be addressed and a hit on one reports "". The host's calls never raise
// events; like the real control, a node click (FireNodeClick, ClickNode) selects the node before it is
// reported, and a user's expand or collapse changes the node before it is reported.
class FakeTreeView final : public FakeControl<TreeView> {
public:
    static constexpr int kRowHeight = 16;
    static constexpr float kDefaultFontSize = 8.25f;
    // Errors of the real control for a key that names no node and for a key already present.
    static constexpr std::int32_t kElementNotFound = 35601;
    static constexpr std::int32_t kKeyNotUnique = 35602;

    struct Node {
        std::string Key;
        std::string Text;
        std::string Parent; // the parent's key; empty at top level
        int Level = 0;      // 0 at top level
        Colour ForeColor = 0;
        Colour BackColor = kNoColour;
        float FontSize = kDefaultFontSize;
        bool Bold = false;
        bool Expanded = false;
        bool Selected = false;
        int Marks = 0;
    };

    FakeTreeView(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name);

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
    std::optional<std::string> SelectedNode() const override;
    // Marks and the current node are state the tests read; they stay out of the transcript.
    void SetNodeMarks(std::string_view key, int marks) override;
    int NodeMarks(std::string_view key) const override;
    void SetCurrentNode(std::string_view key) override;
    std::optional<std::string> CurrentNode() const override;
    std::optional<std::string> HitTest(int x, int y) const override;
    void SetRedraw(bool redraw) override;
    void SetTabStops(std::string_view tabStops) override;
    void SetPicture(PicturePtr picture) override;

    // Test side: state.
    const std::vector<Node>& Nodes() const { return m_nodes; }
    // Throws std::invalid_argument when no node has the key.
    const Node& NodeState(std::string_view key) const;
    // Keys of the rows shown, top to bottom, inside the tree's height or not.
    std::vector<std::string> VisibleKeys() const;
    // The middle of the node's row, in the tree's own pixels; throws std::invalid_argument unless the row is
    // shown.
    Point NodePoint(std::string_view key) const;
    bool Redraw() const { return m_redraw; }
    const std::string& TabStops() const { return m_tabStops; }
    const PicturePtr& Picture() const { return m_picture; }

    // Test side: what the control reports. Unknown keys throw std::invalid_argument.
    void FireNodeClick(std::string_view key);
    void FireMouseDown(int button, int shift, float x, float y);
    void FireMouseMove(int button, int shift, float x, float y);
    void FireMouseUp(int button, int shift, float x, float y);
    // Gaining the focus makes the tree its surface's focused control; losing it clears that.
    void FireFocusGained();
    void FireFocusLost();
    void FireExpand(std::string_view key);
    // Up or Down as the tree takes them when its surface left them: the current node moves to the row above
    // or below, the first row when there is none; no notification, as the real control sends no click.
    void FireArrow(int keyCode);
    void FireCollapse(std::string_view key);

    // The pointer moves onto the node's row: cursor to that screen point, then a mouse move without buttons.
    void HoverNode(std::string_view key);
    // A left click on the node as the learner makes it: HoverNode, the focus (taken from another tree of the
    // same surface, which loses it), mouse down, node click, mouse up, all at NodePoint(key).
    void ClickNode(std::string_view key);

private:
    size_t IndexOf(std::string_view key) const;
    // Index of the node, or throws core::Error for the host's calls.
    size_t Find(std::string_view key) const;
    Node& At(std::string_view key) { return m_nodes[Find(key)]; }
    const Node& At(std::string_view key) const { return m_nodes[Find(key)]; }
    size_t SubtreeEnd(size_t index) const;
    std::vector<size_t> VisibleRows() const;
    size_t Existing(std::string_view key) const;
    void Select(size_t index);
    void TakeFocus();

    TreeViewEvents* m_listener = nullptr;
    std::vector<Node> m_nodes;
    bool m_redraw = true;
    std::string m_tabStops;
    PicturePtr m_picture;
    std::string m_current;
};

} // namespace platform::fake
