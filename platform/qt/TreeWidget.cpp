// Checklist:
// - nodes keyed unique per tree (empty keys allowed, never found), top level, child of or last sibling of a
//   relative; remove all
// - notifications in tree (viewport) pixels: mouse down before Qt handles the press, node click inside Qt's
//   release handling, mouse up after it, so a click on a node reports down, click, up; keys give no click
// - focus gained and lost, expand and collapse by key
// - tab-aligned node texts (TabStopDelegate); a background picture tiled behind the nodes

#include "platform/qt/TreeWidget.h"

#include "core/Error.h"
#include "platform/qt/InputCodes.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace platform::qt {

namespace {

constexpr int32_t kElementNotFound = 35601;
constexpr int32_t kKeyNotUnique = 35602;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TreeWidget::TreeWidget(QWidget* surface) : QTreeWidget(surface) {
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setItemDelegate(&m_delegate);
    viewport()->setMouseTracking(true);
    m_plainPalette = palette();
    ConnectNotifications();
}

void TreeWidget::ConnectNotifications() {
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (m_listener)
            m_listener->OnNodeClick(KeyOf(*item));
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (m_listener)
            m_listener->OnExpand(KeyOf(*item));
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (m_listener)
            m_listener->OnCollapse(KeyOf(*item));
    });
}

void TreeWidget::AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                         std::string_view text) {
    if (!key.empty() && m_nodes.contains(key))
        throw core::Error(kKeyNotUnique, "Key is not unique in collection");
    QTreeWidgetItem* relative = relativeKey.empty() ? nullptr : &Node(relativeKey);
    auto node = std::make_unique<QTreeWidgetItem>(QStringList{ToQString(text)});
    node->setData(0, kKeyRole, ToQString(key));
    QTreeWidgetItem* added = node.get();
    if (relative && relationship == NodeRelationship::Child)
        relative->addChild(node.release());
    else if (relative && relative->parent())
        relative->parent()->addChild(node.release());
    else
        addTopLevelItem(node.release());
    if (!key.empty())
        m_nodes.emplace(std::string(key), added);
}

void TreeWidget::ClearNodes() {
    m_nodes.clear();
    clear();
}

QTreeWidgetItem* TreeWidget::Find(std::string_view key) const {
    const auto node = m_nodes.find(key);
    return node == m_nodes.end() ? nullptr : node->second;
}

QTreeWidgetItem& TreeWidget::Node(std::string_view key) const {
    QTreeWidgetItem* node = Find(key);
    if (!node)
        throw core::Error(kElementNotFound, "Element not found");
    return *node;
}

std::string TreeWidget::KeyOf(const QTreeWidgetItem& item) {
    return item.data(0, kKeyRole).toString().toStdString();
}

void TreeWidget::SetTabStops(common::TabStops stops) {
    m_delegate.SetTabStops(std::move(stops));
    // Row sizes depend on the stops; the view caches them until told.
    doItemsLayout();
}

void TreeWidget::SetBackgroundPicture(std::shared_ptr<const QtPicture> picture) {
    m_picture = std::move(picture);
    QPalette palette = m_plainPalette;
    if (m_picture)
        palette.setBrush(QPalette::Base, QBrush(m_picture->Pixmap()));
    setPalette(palette);
}

void TreeWidget::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    if (m_listener)
        m_listener->OnFocusGained();
}

void TreeWidget::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    if (m_listener)
        m_listener->OnFocusLost();
}

void TreeWidget::mousePressEvent(QMouseEvent* event) {
    if (m_listener) {
        const QPointF point = event->position();
        m_listener->OnMouseDown(InputCodes::Buttons(event->button()), InputCodes::Shift(event->modifiers()),
                                static_cast<float>(point.x()), static_cast<float>(point.y()));
    }
    QTreeWidget::mousePressEvent(event);
}

void TreeWidget::mouseMoveEvent(QMouseEvent* event) {
    if (m_listener) {
        const QPointF point = event->position();
        m_listener->OnMouseMove(InputCodes::Buttons(event->buttons()), InputCodes::Shift(event->modifiers()),
                                static_cast<float>(point.x()), static_cast<float>(point.y()));
    }
    QTreeWidget::mouseMoveEvent(event);
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (m_listener) {
        const QPointF point = event->position();
        m_listener->OnMouseUp(InputCodes::Buttons(event->button()), InputCodes::Shift(event->modifiers()),
                              static_cast<float>(point.x()), static_cast<float>(point.y()));
    }
}

} // namespace platform::qt
