#pragma once

// Checklist:
// - paints a node's text with its pieces between tabs starting on the tree's tab stops
// - the node's own back colour behind its text only (none: the tree's background or picture shows)
// - the node's own text colour and font; the selection in the palette's highlight colours

#include "platform/common/TabStops.h"

#include <QStyledItemDelegate>
#include <vector>

namespace platform::qt {

class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    void SetTabStops(common::TabStops stops) { m_stops = std::move(stops); }
    const common::TabStops& Stops() const { return m_stops; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where each tab-separated piece of text starts, in pixels from the start of the text.
    static std::vector<int> PieceOffsets(const QStringList& pieces, const QFontMetrics& metrics,
                                         const common::TabStops& stops);

private:
    static constexpr int kPadding = 2;
    common::TabStops m_stops;
};

} // namespace platform::qt
