/*
 * Checks the HTML table that TabbedText makes from tab-separated text by loading it into a
 * QTextDocument. One test measures where the laid-out cells start, the other reads the plain text
 * back to see that markup characters survive.
 */
#include "platform/qt/TabbedText.h"

#include "QtTestEnvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using platform::qt::TabbedText;

namespace {

// The version box: one tab after the longest label, two after the shorter ones, and empty lines between.
const QString kVersionBox = QStringLiteral("Company:\t\tOrvane\nProduct:\t\tZarvent\nDescription:\tCourse "
                                           "host\n\n\nVersion:\t\t1.2.3");

// Asks the document's layout for the position, so the result is where the cell's first block is
// really placed, in document coordinates.
double LeftOfCell(QTextDocument& document, const QTextTableCell& cell) {
    return document.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).left();
}

TEST(TabbedTextTest, TheValuesAfterTheTabsStartInOneColumnRightOfEveryLabel) {
    QTextDocument document;
    document.setHtml(TabbedText::ToTable(kVersionBox));
    // value(0) gives null when the document has no child frame, so a missing table ends in the
    // assertion below and not in a crash.
    QTextTable* table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 6);

    const double valueColumn = LeftOfCell(document, table->cellAt(0, 1));
    const QFontMetrics metrics(document.defaultFont());
    EXPECT_GT(valueColumn,
              LeftOfCell(document, table->cellAt(2, 0)) + metrics.horizontalAdvance("Description:"));
    // Row 0 supplied the reference column; rows 3 and 4 are the empty lines and have no value to
    // compare.
    for (const int row : {1, 2, 5})
        EXPECT_DOUBLE_EQ(LeftOfCell(document, table->cellAt(row, 1)), valueColumn) << row;
    EXPECT_EQ(table->cellAt(2, 1).firstCursorPosition().block().text(), "Course host");
}

TEST(TabbedTextTest, MarkupInTheTextIsShownAsWritten) {
    QTextDocument document;
    document.setHtml(TabbedText::ToTable(QStringLiteral("Name:\t<b>&amp;</b>")));
    // simplified() folds the break between the two cells into one space.
    EXPECT_EQ(document.toPlainText().simplified(), "Name: <b>&amp;</b>");
}

} // namespace
