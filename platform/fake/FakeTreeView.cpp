/*
 * Keeps a tree as a flat vector in display order, where a node's Level and position alone say
 * which nodes lie beneath it. SubtreeEnd reads a branch's extent from that, and AddNode and
 * VisibleRows build on it; hit testing, arrow keys and NodePoint then work on the visible rows.
 * Host calls look keys up through Find, which throws core::Error, while the test side uses
 * Existing, which throws std::invalid_argument. The Fire methods log an event before they tell the
 * listener, and ClickNode chains them into a whole click.
 */
#include "platform/fake/FakeTreeView.h"

#include "core/Error.h"

#include <algorithm>
#include <stdexcept>

namespace platform::fake {
namespace {

// Stands for "no such index", both as a failed lookup and, in AddNode, as "no parent".
constexpr size_t kNone = static_cast<size_t>(-1);

} // namespace

FakeTreeView::FakeTreeView(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name)
    : FakeControl(std::move(desktop), surface, std::move(name)) {}

void FakeTreeView::SetListener(TreeViewEvents* listener) {
    m_listener = listener;
}

void FakeTreeView::AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                           std::string_view text) {
    LogCall("AddNode", relativeKey, relationship, key, text);
    // An empty key is never found by IndexOf, so it passes this check however many nodes have one.
    if (IndexOf(key) != kNone)
        throw core::Error(kKeyNotUnique, "Key is not unique in collection");
    Node node;
    node.Key = key;
    node.Text = text;
    // Without a relative the node goes to the end at top level, whatever the relationship says.
    if (relativeKey.empty()) {
        m_nodes.push_back(std::move(node));
        return;
    }
    // An unknown relative throws here, before the list has changed.
    const size_t relative = Find(relativeKey);
    // This reference is into m_nodes and dies with the insert below, so the key and level are
    // copied into the new node before that.
    const Node& related = m_nodes[relative];
    size_t insertAt = 0;
    switch (relationship) {
    case NodeRelationship::Child:
        node.Parent = related.Key;
        node.Level = related.Level + 1;
        // Past all descendants of the relative, which makes the new node its last child.
        insertAt = SubtreeEnd(relative);
        break;
    case NodeRelationship::Last: {
        node.Parent = related.Parent;
        node.Level = related.Level;
        // The nearest earlier node with a lower level is the parent. With levels 0, 1, 2, 1, 0 and
        // the node at 1 as relative, the walk stops at 0, whose subtree ends at 4, so the new node
        // goes in front of the second top-level node.
        size_t parent = relative;
        while (parent != kNone && m_nodes[parent].Level >= related.Level)
            parent = parent == 0 ? kNone : parent - 1;
        // A top-level relative has no parent, so its last sibling goes at the end of the list.
        insertAt = parent == kNone ? m_nodes.size() : SubtreeEnd(parent);
        break;
    }
    default:
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    m_nodes.insert(m_nodes.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(node));
}

void FakeTreeView::Clear() {
    LogCall("Clear");
    // m_current keeps its key. CurrentNode reports nothing until a node with that key is added
    // again.
    m_nodes.clear();
}

bool FakeTreeView::HasNode(std::string_view key) const {
    return IndexOf(key) != kNone;
}

std::string FakeTreeView::NodeText(std::string_view key) const {
    return At(key).Text;
}

void FakeTreeView::SetNodeForeColor(std::string_view key, Colour colour) {
    LogCall("SetNodeForeColor", key, ColourText(colour));
    At(key).ForeColor = colour;
}

Colour FakeTreeView::NodeForeColor(std::string_view key) const {
    return At(key).ForeColor;
}

void FakeTreeView::SetNodeBackColor(std::string_view key, Colour colour) {
    LogCall("SetNodeBackColor", key, ColourText(colour));
    At(key).BackColor = colour;
}

Colour FakeTreeView::NodeBackColor(std::string_view key) const {
    return At(key).BackColor;
}

void FakeTreeView::SetNodeFontSize(std::string_view key, float points) {
    LogCall("SetNodeFontSize", key, points);
    At(key).FontSize = points;
}

void FakeTreeView::SetNodeBold(std::string_view key, bool bold) {
    LogCall("SetNodeBold", key, bold);
    At(key).Bold = bold;
}

void FakeTreeView::SetNodeExpanded(std::string_view key, bool expanded) {
    LogCall("SetNodeExpanded", key, expanded);
    At(key).Expanded = expanded;
}

void FakeTreeView::SetNodeSelected(std::string_view key, bool selected) {
    LogCall("SetNodeSelected", key, selected);
    const size_t index = Find(key);
    // Selecting goes through Select, which clears the other nodes, so at most one is selected;
    // deselecting touches this node only.
    if (selected)
        Select(index);
    else
        m_nodes[index].Selected = false;
}

void FakeTreeView::SetNodeMarks(std::string_view key, int marks) {
    At(key).Marks = marks;
}

int FakeTreeView::NodeMarks(std::string_view key) const {
    return At(key).Marks;
}

void FakeTreeView::SetCurrentNode(std::string_view key) {
    // An unknown or empty key throws from Find and leaves the current node as it was.
    m_current = m_nodes[Find(key)].Key;
}

std::optional<std::string> FakeTreeView::CurrentNode() const {
    if (m_current.empty() || !HasNode(m_current))
        return std::nullopt;
    return m_current;
}

void FakeTreeView::FireArrow(int keyCode) {
    LogEvent("Arrow", keyCode);
    const std::vector<size_t> rows = VisibleRows();
    if (rows.empty())
        return;
    const auto at = std::ranges::find_if(rows, [&](size_t row) { return m_nodes[row].Key == m_current; });
    // No visible row is current, for instance because an ancestor was collapsed, so either arrow
    // key lands on the first row.
    if (at == rows.end()) {
        m_current = m_nodes[rows.front()].Key;
        return;
    }
    const auto index = static_cast<size_t>(at - rows.begin());
    // At the first or last row the current node stays put; there is no wrapping round.
    if (keyCode == kKeyUp && index > 0)
        m_current = m_nodes[rows[index - 1]].Key;
    else if (keyCode == kKeyDown && index + 1 < rows.size())
        m_current = m_nodes[rows[index + 1]].Key;
}

std::optional<std::string> FakeTreeView::SelectedNode() const {
    const auto selected = std::ranges::find_if(m_nodes, &Node::Selected);
    if (selected == m_nodes.end())
        return std::nullopt;
    return selected->Key;
}

std::optional<std::string> FakeTreeView::HitTest(int x, int y) const {
    // The negative test has to come before the division below, which rounds towards zero and would
    // put y = -5 in row 0.
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return std::nullopt;
    const std::vector<size_t> rows = VisibleRows();
    // With 16-pixel rows, y = 40 falls in row 2, the third visible node.
    const auto row = static_cast<size_t>(y / kRowHeight);
    if (row >= rows.size())
        return std::nullopt;
    return m_nodes[rows[row]].Key;
}

void FakeTreeView::SetRedraw(bool redraw) {
    LogCall("SetRedraw", redraw);
    m_redraw = redraw;
}

void FakeTreeView::SetTabStops(std::string_view tabStops) {
    LogCall("SetTabStops", tabStops);
    m_tabStops = tabStops;
}

void FakeTreeView::SetPicture(PicturePtr picture) {
    LogCall("SetPicture", PictureText(picture));
    m_picture = std::move(picture);
}

const FakeTreeView::Node& FakeTreeView::NodeState(std::string_view key) const {
    return m_nodes[Existing(key)];
}

std::vector<std::string> FakeTreeView::VisibleKeys() const {
    std::vector<std::string> keys;
    for (const size_t row : VisibleRows())
        keys.push_back(m_nodes[row].Key);
    return keys;
}

Point FakeTreeView::NodePoint(std::string_view key) const {
    const std::vector<size_t> rows = VisibleRows();
    // Existing throws for an unknown key; a known node under a collapsed ancestor is simply
    // missing from rows and is refused below.
    const auto row = std::ranges::find(rows, Existing(key));
    // Row 2 has its middle at 2 * 16 + 8 = 40. A row whose middle lies at or below the tree's
    // height counts as not shown, even if its top pixels fit.
    const int y = static_cast<int>(row - rows.begin()) * kRowHeight + kRowHeight / 2;
    if (row == rows.end() || y >= Height() || Width() <= 0)
        throw std::invalid_argument("node " + std::string(key) + " of " + Name() + " is not shown");
    return {Width() / 2, y};
}

void FakeTreeView::FireNodeClick(std::string_view key) {
    // A copy, because the caller's view may point into a node that the listener removes while it
    // handles the event.
    const std::string clicked(key);
    Select(Existing(clicked));
    LogEvent("NodeClick", clicked);
    if (m_listener)
        m_listener->OnNodeClick(clicked);
}

void FakeTreeView::FireMouseDown(int button, int shift, float x, float y) {
    LogEvent("MouseDown", button, shift, x, y);
    if (m_listener)
        m_listener->OnMouseDown(button, shift, x, y);
}

void FakeTreeView::FireMouseMove(int button, int shift, float x, float y) {
    LogEvent("MouseMove", button, shift, x, y);
    if (m_listener)
        m_listener->OnMouseMove(button, shift, x, y);
}

void FakeTreeView::FireMouseUp(int button, int shift, float x, float y) {
    LogEvent("MouseUp", button, shift, x, y);
    if (m_listener)
        m_listener->OnMouseUp(button, shift, x, y);
}

void FakeTreeView::FireFocusGained() {
    // The surface is updated before the listener runs, so a handler that asks for the focused
    // control finds this tree.
    if (FakeSurface* surface = Surface())
        surface->SetFocusedControl(Name());
    LogEvent("FocusGained");
    if (m_listener)
        m_listener->OnFocusGained();
}

void FakeTreeView::FireFocusLost() {
    // Clears the focus only while this tree holds it, so a late call does not take it from another
    // control.
    if (FakeSurface* surface = Surface(); surface && surface->FocusedControlName() == Name())
        surface->SetFocusedControl({});
    LogEvent("FocusLost");
    if (m_listener)
        m_listener->OnFocusLost();
}

void FakeTreeView::FireExpand(std::string_view key) {
    const std::string expanded(key);
    m_nodes[Existing(expanded)].Expanded = true;
    LogEvent("Expand", expanded);
    if (m_listener)
        m_listener->OnExpand(expanded);
}

void FakeTreeView::FireCollapse(std::string_view key) {
    const std::string collapsed(key);
    m_nodes[Existing(collapsed)].Expanded = false;
    LogEvent("Collapse", collapsed);
    if (m_listener)
        m_listener->OnCollapse(collapsed);
}

void FakeTreeView::HoverNode(std::string_view key) {
    // Throws for a node that is not shown, before the cursor moves or an event is logged.
    const Point point = NodePoint(key);
    const Point origin = ScreenOrigin();
    // The cursor takes screen pixels, the mouse event the tree's own: with the origin at (100,
    // 50), a node point of (60, 40) puts the cursor at (160, 90).
    Desktop().SetCursorPos({origin.x + point.x, origin.y + point.y});
    FireMouseMove(0, 0, static_cast<float>(point.x), static_cast<float>(point.y));
}

void FakeTreeView::ClickNode(std::string_view key) {
    const std::string clicked(key);
    // Taken once, so mouse down and mouse up report the same point even if a listener rearranges
    // the tree in between.
    const Point point = NodePoint(clicked);
    const auto x = static_cast<float>(point.x);
    const auto y = static_cast<float>(point.y);
    HoverNode(clicked);
    TakeFocus();
    FireMouseDown(1, 0, x, y);
    // Looks the key up again, so it throws if a listener has removed the node by now.
    FireNodeClick(clicked);
    FireMouseUp(1, 0, x, y);
}

size_t FakeTreeView::IndexOf(std::string_view key) const {
    // Nodes without a key cannot be addressed, so an empty key must not match the first of them.
    if (key.empty())
        return kNone;
    const auto found = std::ranges::find(m_nodes, key, &Node::Key);
    return found == m_nodes.end() ? kNone : static_cast<size_t>(found - m_nodes.begin());
}

size_t FakeTreeView::Find(std::string_view key) const {
    const size_t index = IndexOf(key);
    if (index == kNone)
        throw core::Error(kElementNotFound, "Element not found");
    return index;
}

size_t FakeTreeView::Existing(std::string_view key) const {
    const size_t index = IndexOf(key);
    if (index == kNone)
        throw std::invalid_argument("no node " + std::string(key) + " in " + Name());
    return index;
}

size_t FakeTreeView::SubtreeEnd(size_t index) const {
    size_t end = index + 1;
    // Descendants follow their node directly with higher levels, so the first node at the same or
    // a lower level ends the branch. For levels 0, 1, 2, 1, 0, SubtreeEnd(1) is 3.
    while (end < m_nodes.size() && m_nodes[end].Level > m_nodes[index].Level)
        ++end;
    return end;
}

std::vector<size_t> FakeTreeView::VisibleRows() const {
    std::vector<size_t> rows;
    for (size_t index = 0; index < m_nodes.size();
         index = m_nodes[index].Expanded ? index + 1 : SubtreeEnd(index))
        rows.push_back(index);
    return rows;
}

void FakeTreeView::Select(size_t index) {
    for (Node& node : m_nodes)
        node.Selected = false;
    m_nodes[index].Selected = true;
}

// Focus moves as on the desktop: the tree that had it hears that it lost it, then this one that it gained it.
void FakeTreeView::TakeFocus() {
    FakeSurface* surface = Surface();
    // A tree that already has the focus raises no focus events on a further click.
    if (!surface || surface->FocusedControlName() == Name())
        return;
    // Copied before the loop, as FireFocusLost clears the name kept by the surface.
    const std::string previous = surface->FocusedControlName();
    for (const FakeDesktop::Child& child : Desktop().Children()) {
        auto* tree = dynamic_cast<FakeTreeView*>(child.control);
        // The surface is compared as well as the name, so a tree of the same name on another
        // surface is not told. If the focus was on something other than a tree, no loss is
        // reported.
        if (tree && child.surface == SurfaceHandle() && tree->Name() == previous) {
            tree->FireFocusLost();
            break;
        }
    }
    FireFocusGained();
}

} // namespace platform::fake
