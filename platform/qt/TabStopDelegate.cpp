// Checklist:
// - paints a node's text with its pieces between tabs starting on the tree's tab stops
// - the node's own back colour behind its text only (none: the tree's background or picture shows)
// - the node's own text colour and font; the selection in the palette's highlight colours
// - the node's marks as a glyph after its text; a dotted focus frame on the current node of a focused tree

#include "platform/qt/TabStopDelegate.h"

#include "platform/common/NodeMarkText.h"
#include "platform/qt/TreeWidget.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform::qt {

namespace {

// The last piece ends furthest right, so its start plus its own width is the width of the whole
// text. Both lists must hold at least one entry; splitting a text always gives one, even when the
// text is empty.
int TextWidth(const QStringList& pieces, const std::vector<int>& offsets, const QFontMetrics& metrics) {
    return offsets.back() + metrics.horizontalAdvance(pieces.back());
}

} // namespace

// Walks the pieces with a running x: a piece after a tab starts at the stop that Next gives for
// the end of the piece before it. With pieces 30 and 20 pixels wide and Next(30) giving 48, the
// offsets are 0 and 48.
std::vector<int> TabStopDelegate::PieceOffsets(const QStringList& pieces, const QFontMetrics& metrics,
                                               const common::TabStops& stops) {
    std::vector<int> offsets;
    int x = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = stops.Next(x);
        offsets.push_back(x);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    return offsets;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QFontMetrics metrics(item.font);
    const QStringList pieces = item.text.split(QLatin1Char('\t'));
    const std::vector<int> offsets = PieceOffsets(pieces, metrics, m_stops);
    const bool selected = item.state & QStyle::State_Selected;

    painter->save();
    painter->setClipRect(item.rect);
    painter->setFont(item.font);
    const QRect area(item.rect.left(), item.rect.top(), TextWidth(pieces, offsets, metrics) + 2 * kPadding,
                     item.rect.height());
    if (selected)
        painter->fillRect(area, item.palette.brush(QPalette::Highlight));
    else if (item.backgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(area, item.backgroundBrush);
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QRect piece(area.left() + kPadding + offsets[static_cast<size_t>(i)], area.top(),
                          metrics.horizontalAdvance(pieces[i]) + 1, area.height());
        painter->drawText(piece, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    }
    // What the item has reached shows as a mark too, not only as its colour.
    const QString mark =
        QString::fromStdString(common::NodeMarkGlyph(index.data(TreeWidget::kMarksRole).toInt()));
    if (!mark.isEmpty())
        painter->drawText(
            QRect(area.right() + 1, area.top(), metrics.horizontalAdvance(mark) + 2, area.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mark);
    if (item.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(item.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QFontMetrics metrics(item.font);
    const QStringList pieces = item.text.split(QLatin1Char('\t'));
    const std::vector<int> offsets = PieceOffsets(pieces, metrics, m_stops);
    const QString mark =
        QString::fromStdString(common::NodeMarkGlyph(index.data(TreeWidget::kMarksRole).toInt()));
    return {TextWidth(pieces, offsets, metrics) + 2 * kPadding + metrics.horizontalAdvance(mark) + 2,
            metrics.height() + kPadding};
}

} // namespace platform::qt
