// Checklist:
// - AddNode (top level; relationship 4 child of the relative; 1 last sibling of the relative), Clear,
//   HasNode, NodeText; a duplicate key is core::Error 35602, an unknown key 35601
// - per node text and back colour (read back exactly as set, kNoColour for none), font size, bold,
//   expanded, selected
// - SelectedNode, HitTest in tree pixels; SetRedraw; SetTabStops (pixels, see TabStops); SetPicture
// - notifications through TreeWidget; the Control placement of QtControl

#include "platform/qt/QtTreeView.h"

#include "core/Error.h"
#include "platform/common/NodeMarkText.h"
#include "platform/qt/QtColour.h"

namespace platform::qt {

// Keeps a tree of keyed, styled nodes by passing the TreeView calls on to a TreeWidget, which
// holds the nodes and reports events. Node calls look the key up through Node() and LiveTree(),
// which throw once the widget is gone. Calls on the tree as a whole, and the queries for a
// current, selected or hit node, then do nothing or return an empty result. Colours and marks are
// kept under the widget's own item roles, beside the standard Qt roles used for drawing and screen
// readers.
QtTreeView::QtTreeView(QWidget& surface, std::string name)
    : QtControl(std::move(name)), m_tree(DeferredOwner<TreeWidget>::Make(&surface)) {
    m_tree->setObjectName(QString::fromStdString(Name()));
    m_tree->show();
}

// Runs before m_tree is released, so no event of the widget reaches the listener once this object
// is going away.
QtTreeView::~QtTreeView() {
    if (m_tree)
        m_tree->SetListener(nullptr);
}

TreeWidget& QtTreeView::LiveTree() const {
    if (!m_tree)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return *m_tree;
}

void QtTreeView::SetListener(TreeViewEvents* listener) {
    if (m_tree)
        m_tree->SetListener(listener);
}

void QtTreeView::AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                         std::string_view text) {
    LiveTree().AddNode(relativeKey, relationship, key, text);
}

void QtTreeView::Clear() {
    if (m_tree)
        m_tree->ClearNodes();
}

// A widget already taken down counts as having no nodes, so this returns false where NodeText
// would throw.
bool QtTreeView::HasNode(std::string_view key) const {
    return m_tree && m_tree->Find(key);
}

std::string QtTreeView::NodeText(std::string_view key) const {
    return Node(key).text(0).toStdString();
}

void QtTreeView::SetNodeForeColor(std::string_view key, Colour colour) {
    QTreeWidgetItem& node = Node(key);
    // The number is stored as given because a negative colour leaves no brush to read it back
    // from.
    node.setData(0, TreeWidget::kForeColourRole, colour);
    // An empty QVariant removes the node's own brush, so the palette's text colour applies again.
    node.setData(0, Qt::ForegroundRole,
                 colour < 0 ? QVariant() : QVariant(QBrush(QtColour::ToQColor(colour))));
}

Colour QtTreeView::NodeForeColor(std::string_view key) const {
    const QVariant colour = Node(key).data(0, TreeWidget::kForeColourRole);
    // Only a node whose colour was never set falls through to the palette; one set to -1 returns
    // -1.
    if (colour.isValid())
        return colour.toInt();
    return QtColour::FromQColor(LiveTree().palette().color(QPalette::Text));
}

void QtTreeView::SetNodeBackColor(std::string_view key, Colour colour) {
    QTreeWidgetItem& node = Node(key);
    node.setData(0, TreeWidget::kBackColourRole, colour);
    node.setData(0, Qt::BackgroundRole,
                 colour < 0 ? QVariant() : QVariant(QBrush(QtColour::ToQColor(colour))));
}

Colour QtTreeView::NodeBackColor(std::string_view key) const {
    const QVariant colour = Node(key).data(0, TreeWidget::kBackColourRole);
    return colour.isValid() ? colour.toInt() : kNoColour;
}

void QtTreeView::SetNodeFontSize(std::string_view key, float points) {
    QTreeWidgetItem& node = Node(key);
    QFont font = node.font(0);
    // Zero or a negative size leaves the size as it was. The font is a copy, changed and written
    // back whole, so bold survives.
    if (points > 0)
        font.setPointSizeF(points);
    node.setFont(0, font);
}

void QtTreeView::SetNodeBold(std::string_view key, bool bold) {
    QTreeWidgetItem& node = Node(key);
    QFont font = node.font(0);
    font.setBold(bold);
    node.setFont(0, font);
}

void QtTreeView::SetNodeExpanded(std::string_view key, bool expanded) {
    Node(key).setExpanded(expanded);
}

void QtTreeView::SetNodeSelected(std::string_view key, bool selected) {
    QTreeWidgetItem& node = Node(key);
    if (selected) {
        // Making the node current also selects it; the deselecting path below leaves the current
        // node where it is.
        LiveTree().setCurrentItem(&node);
        return;
    }
    node.setSelected(false);
}

void QtTreeView::SetNodeMarks(std::string_view key, int marks) {
    QTreeWidgetItem& node = Node(key);
    node.setData(0, TreeWidget::kMarksRole, marks);
    const QString description = QString::fromStdString(common::NodeMarkText(marks));
    node.setData(0, Qt::AccessibleDescriptionRole, description);
    QString spoken = node.text(0);
    // Tabs only separate columns on screen, so they are spoken as spaces: "A\tB" with the
    // description "X" becomes "A B, X".
    spoken.replace(QLatin1Char('\t'), QLatin1Char(' '));
    node.setData(0, Qt::AccessibleTextRole, description.isEmpty() ? spoken : spoken + ", " + description);
}

// A node never marked has no value under the role, and toInt() makes that 0.
int QtTreeView::NodeMarks(std::string_view key) const {
    return Node(key).data(0, TreeWidget::kMarksRole).toInt();
}

void QtTreeView::SetCurrentNode(std::string_view key) {
    // NoUpdate moves the current node without touching the selection, unlike SetNodeSelected.
    LiveTree().setCurrentItem(&Node(key), 0, QItemSelectionModel::NoUpdate);
}

std::optional<std::string> QtTreeView::CurrentNode() const {
    if (!m_tree || !m_tree->currentItem())
        return std::nullopt;
    return TreeWidget::KeyOf(*m_tree->currentItem());
}

std::optional<std::string> QtTreeView::SelectedNode() const {
    if (!m_tree)
        return std::nullopt;
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return TreeWidget::KeyOf(*selected.front());
}

std::optional<std::string> QtTreeView::HitTest(int x, int y) const {
    // Points outside the visible area are refused first: in a viewport 200 pixels wide, x may be 0
    // to 199.
    if (!m_tree || !m_tree->viewport()->rect().contains(x, y))
        return std::nullopt;
    const QTreeWidgetItem* node = m_tree->itemAt(x, y);
    if (!node)
        return std::nullopt;
    return TreeWidget::KeyOf(*node);
}

void QtTreeView::SetRedraw(bool redraw) {
    if (m_tree)
        m_tree->setUpdatesEnabled(redraw);
}

void QtTreeView::SetTabStops(std::string_view tabStops) {
    if (m_tree)
        m_tree->SetTabStops(common::TabStops::Parse(tabStops));
}

void QtTreeView::SetPicture(PicturePtr picture) {
    // The cast gives null for no picture or for one that is not a QtPicture, and that null is
    // passed on.
    if (m_tree)
        m_tree->SetBackgroundPicture(std::dynamic_pointer_cast<const QtPicture>(std::move(picture)));
}

} // namespace platform::qt
