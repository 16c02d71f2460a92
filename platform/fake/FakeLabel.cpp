/*
 * Stores a label's properties and works out its size from character cells again after a change of
 * caption, font, auto-size or word wrap. Colour and transparency do not affect the size and are
 * only logged and kept.
 */
#include "platform/fake/FakeLabel.h"

#include "platform/fake/FakeTextMetrics.h"

#include <algorithm>

namespace platform::fake {

FakeLabel::FakeLabel(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name)
    : FakeControl(std::move(desktop), surface, std::move(name)) {}

void FakeLabel::SetCaption(std::string_view text) {
    LogCall("SetCaption", text);
    m_caption = text;
    FitText();
}

void FakeLabel::SetFont(const Font& font) {
    LogCall("SetFont", FontText(font));
    m_font = font;
    FitText();
}

void FakeLabel::SetForeColor(Colour colour) {
    LogCall("SetForeColor", ColourText(colour));
    m_foreColor = colour;
}

void FakeLabel::SetAutoSize(bool autoSize) {
    LogCall("SetAutoSize", autoSize);
    m_autoSize = autoSize;
    FitText();
}

void FakeLabel::SetWordWrap(bool wordWrap) {
    LogCall("SetWordWrap", wordWrap);
    m_wordWrap = wordWrap;
    FitText();
}

void FakeLabel::SetTransparent(bool transparent) {
    LogCall("SetTransparent", transparent);
    m_transparent = transparent;
}

// Without auto-size the label keeps the size it last had.
void FakeLabel::FitText() {
    if (!m_autoSize)
        return;
    const int cellWidth = FakeTextMetrics::CellWidth(m_font);
    const int cellHeight = FakeTextMetrics::CellHeight(m_font);
    int longest = 0;
    int rows = 0;
    for (const std::string_view line : FakeTextMetrics::Lines(m_caption)) {
        const int width = FakeTextMetrics::CharacterCount(line) * cellWidth;
        longest = std::max(longest, width);
        // Rounds up to whole rows: 35 pixels of text in a width of 20 give (35 + 19) / 20 = 2. An
        // empty line still takes one row, and the width test prevents a division by zero.
        rows += m_wordWrap && Width() > 0 ? std::max(1, (width + Width() - 1) / Width()) : 1;
    }
    Resize(m_wordWrap ? Width() : longest, rows * cellHeight);
}

} // namespace platform::fake
