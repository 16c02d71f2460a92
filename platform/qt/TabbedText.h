#pragma once

// Checklist:
// - ToTable: plain text whose lines hold tab-separated columns as a rich-text table, every run of tabs
//   starting the next column

#include <QString>

namespace platform::qt {

// A message written for a desktop whose message boxes stop tabs every few average characters: "Company:",
// two tabs, a value, and "Description:", one tab, a value, line up there. Qt's stops fall elsewhere for
// the same texts, so such a text is shown as a table instead: each run of tabs ends a column, and the
// columns line up whatever the font. Lines without a tab span the whole table.
class TabbedText {
public:
    static bool HasTabs(const QString& text) { return text.contains(QLatin1Char('\t')); }
    // Lines are separated by "\n".
    static QString ToTable(const QString& text);
};

} // namespace platform::qt
