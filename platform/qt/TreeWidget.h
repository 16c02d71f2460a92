#pragma once

// Checklist:
// - nodes keyed unique per tree (empty keys allowed, never found), top level, child of or last sibling of a
//   relative; remove all
// - notifications in tree (viewport) pixels: mouse down before Qt handles the press, node click inside Qt's
//   release handling, mouse up after it, so a click on a node reports down, click, up; keys give no click
// - focus gained and lost, expand and collapse by key
// - tab-aligned node texts (TabStopDelegate); a background picture tiled behind the nodes

#include "platform/TreeView.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/TabStopDelegate.h"

#include <QTreeWidget>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::qt {

class TreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr int kKeyRole = Qt::UserRole;
    static constexpr int kForeColourRole = Qt::UserRole + 1;
    static constexpr int kBackColourRole = Qt::UserRole + 2;
    static constexpr int kMarksRole = Qt::UserRole + 3;

    explicit TreeWidget(QWidget* surface);

    void SetListener(TreeViewEvents* listener) { m_listener = listener; }

    void AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                 std::string_view text);
    void ClearNodes();
    // Null when no node has the key.
    QTreeWidgetItem* Find(std::string_view key) const;
    // Throws core::Error 35601 "Element not found" when no node has the key.
    QTreeWidgetItem& Node(std::string_view key) const;
    static std::string KeyOf(const QTreeWidgetItem& item);

    void SetTabStops(common::TabStops stops);
    const common::TabStops& Stops() const { return m_delegate.Stops(); }
    void SetBackgroundPicture(std::shared_ptr<const QtPicture> picture);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ConnectNotifications();

    TreeViewEvents* m_listener = nullptr;
    std::map<std::string, QTreeWidgetItem*, std::less<>> m_nodes;
    TabStopDelegate m_delegate;
    std::shared_ptr<const QtPicture> m_picture;
    QPalette m_plainPalette;
};

} // namespace platform::qt
