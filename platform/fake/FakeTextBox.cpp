/*
 * Keeps a text box's wrapped lines and scroll range in step with its text, font and size. The
 * calls that change one of these store the new value and then run Layout, which rebuilds the
 * lines, the table of paragraph starts and the scroll extent together. Scrolling, the wheel and
 * ShowParagraph only move m_scroll, and LinesShown cuts its window out of the lines by that
 * model's offset and view.
 */
#include "platform/fake/FakeTextBox.h"

#include "platform/fake/FakeTextMetrics.h"

#include <algorithm>

namespace platform::fake {

FakeTextBox::FakeTextBox(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name)
    : FakeControl(std::move(desktop), surface, std::move(name)) {
    Layout();
}

void FakeTextBox::SetText(std::string_view text) {
    LogCall("SetText", text);
    m_text = text;
    Layout();
}

void FakeTextBox::SetFont(const Font& font) {
    LogCall("SetFont", FontText(font));
    m_font = font;
    Layout();
}

void FakeTextBox::SetForeColor(Colour colour) {
    LogCall("SetForeColor", ColourText(colour));
    m_foreColor = colour;
}

void FakeTextBox::SetWidth(int pixels) {
    // The base stores the width first, because Layout reads it back through Width().
    FakeControl::SetWidth(pixels);
    Layout();
}

void FakeTextBox::SetHeight(int pixels) {
    FakeControl::SetHeight(pixels);
    Layout();
}

void FakeTextBox::Scroll(ScrollStep step) {
    LogCall("Scroll", static_cast<int>(step));
    m_scroll.Apply(step);
}

void FakeTextBox::ShowParagraph(int paragraph) {
    LogCall("ShowParagraph", paragraph);
    // An index outside the laid-out paragraphs is logged but moves nothing.
    if (paragraph < 0 || paragraph >= static_cast<int>(m_paragraphLines.size()))
        return;
    const auto index = static_cast<size_t>(paragraph);
    // A paragraph ends where the next one starts, the last one at the end of the text. With starts
    // 0, 3, 4 and six lines, paragraph 1 reveals one line from 3 and paragraph 2 two lines from 4.
    const int end =
        index + 1 < m_paragraphLines.size() ? m_paragraphLines[index + 1] : static_cast<int>(m_lines.size());
    m_scroll.Reveal(m_paragraphLines[index], end - m_paragraphLines[index]);
}

std::vector<std::string> FakeTextBox::LinesShown() const {
    const auto first = static_cast<size_t>(FirstLine());
    const size_t last = std::min(m_lines.size(), first + static_cast<size_t>(LinesInView()));
    // The max keeps the end of the range from falling before its start.
    return {m_lines.begin() + static_cast<std::ptrdiff_t>(first),
            m_lines.begin() + static_cast<std::ptrdiff_t>(std::max(first, last))};
}

void FakeTextBox::FireWheel(int notches) {
    LogEvent("Wheel", notches);
    m_scroll.Wheel(notches);
}

void FakeTextBox::Layout() {
    const int columns = Width() / FakeTextMetrics::CellWidth(m_font);
    m_lines.clear();
    m_paragraphLines.clear();
    for (const std::string_view paragraph : FakeTextMetrics::Lines(m_text)) {
        // Recorded before the paragraph's lines are added, so it is the index of its first line.
        // Wrap returns at least one line, so no two paragraphs share a start.
        m_paragraphLines.push_back(static_cast<int>(m_lines.size()));
        for (std::string& line : FakeTextMetrics::Wrap(paragraph, columns))
            m_lines.push_back(std::move(line));
    }
    // Only whole rows count as view: a height of 50 with cells of 18 gives 2.
    m_scroll.SetExtent(static_cast<int>(m_lines.size()), Height() / FakeTextMetrics::CellHeight(m_font), 1);
}

} // namespace platform::fake
