#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Notifications of a tree. Coordinates are pixels of the tree's own client area.
class TreeViewEvents {
public:
    virtual void OnFocusGained() = 0;
    virtual void OnFocusLost() = 0;
    virtual void OnMouseDown(int button, int shift, float x, float y) = 0;
    virtual void OnMouseMove(int button, int shift, float x, float y) = 0;
    virtual void OnMouseUp(int button, int shift, float x, float y) = 0;
    virtual void OnNodeClick(const std::string& key) = 0;
    virtual void OnExpand(const std::string& key) = 0;
    virtual void OnCollapse(const std::string& key) = 0;

protected:
    ~TreeViewEvents() = default;
};

// What a node's item has reached, shown by a mark beside its text and told to a screen reader as its state,
// so that no colour alone carries it; marks combine.
enum NodeMark : int { kNodeEntered = 1, kNodePractised = 2, kNodeMastered = 4 };

// How a new node relates to its relative, as the tree control numbers it.
enum class NodeRelationship { Last = 1, Child = 4 };

// The tree-view control. Nodes are addressed by key, unique per tree; an operation on a key that names no
// node throws core::Error. Qt: a QTreeWidget with per-item colours and fonts. Windows: the bought tree
// control. Fake: a node list with every property, recording each call.
class TreeView : public Control {
public:
    virtual void SetListener(TreeViewEvents* listener) = 0;

    // A top-level node when relativeKey is empty, else a node related to relativeKey.
    virtual void AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                         std::string_view text) = 0;
    virtual void Clear() = 0;
    virtual bool HasNode(std::string_view key) const = 0;
    virtual std::string NodeText(std::string_view key) const = 0;

    virtual void SetNodeForeColor(std::string_view key, Colour colour) = 0;
    virtual Colour NodeForeColor(std::string_view key) const = 0;
    virtual void SetNodeBackColor(std::string_view key, Colour colour) = 0; // kNoColour: none of its own
    virtual Colour NodeBackColor(std::string_view key) const = 0;
    virtual void SetNodeFontSize(std::string_view key, float points) = 0;
    virtual void SetNodeBold(std::string_view key, bool bold) = 0;
    virtual void SetNodeExpanded(std::string_view key, bool expanded) = 0;
    virtual void SetNodeSelected(std::string_view key, bool selected) = 0;
    // NodeMark values joined; 0 for none.
    virtual void SetNodeMarks(std::string_view key, int marks) = 0;
    virtual int NodeMarks(std::string_view key) const = 0;

    // The node the keyboard stands on, which the arrows move and which shows the focus mark while the tree
    // has the focus; apart from the selected state, which the menu paints itself. A key that names no node
    // throws core::Error.
    virtual void SetCurrentNode(std::string_view key) = 0;
    virtual std::optional<std::string> CurrentNode() const = 0;

    // The key of the tree's selected node, if any.
    virtual std::optional<std::string> SelectedNode() const = 0;
    // The node at a point of the tree, if any.
    virtual std::optional<std::string> HitTest(int x, int y) const = 0;

    // Suspends drawing while a tree is filled.
    virtual void SetRedraw(bool redraw) = 0;
    // Tab stop positions as written in the configuration, e.g. "25": node texts hold a tab before the title.
    virtual void SetTabStops(std::string_view tabStops) = 0;
    virtual void SetPicture(PicturePtr picture) = 0;
};

} // namespace platform
