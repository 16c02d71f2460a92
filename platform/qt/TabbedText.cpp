/*
 * Turns tab-separated lines into an HTML table in two passes: the first finds the largest column
 * count, the second writes one row per line and widens its last cell to fill that count.
 */
#include "platform/qt/TabbedText.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace platform::qt {

namespace {

// A run of tabs counts as one separator, so "a\t\tb" gives two columns. A leading tab gives an
// empty first column.
QStringList Columns(const QString& line) {
    static const QRegularExpression kTabRun(QStringLiteral("\t+"));
    return line.split(kTabRun);
}

} // namespace

QString TabbedText::ToTable(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype width = 1;
    for (const QString& line : lines)
        width = std::max(width, Columns(line).size());
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const QString& line : lines) {
        const QStringList columns = Columns(line);
        html += QStringLiteral("<tr>");
        for (qsizetype index = 0; index < columns.size(); ++index) {
            const bool last = index + 1 == columns.size();
            // The last cell takes the columns its line leaves unused: in a table 3 wide, a line
            // with 2 columns gets spans 1 and 2.
            const qsizetype span = last ? width - index : 1;
            // Cells keep their text on one line and a little room before the next column.
            html += QStringLiteral("<td colspan=\"%1\" style=\"white-space:pre; padding-right:12px\">%2</td>")
                        .arg(span)
                        .arg(columns[index].isEmpty() ? QStringLiteral("&nbsp;")
                                                      : columns[index].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace platform::qt
