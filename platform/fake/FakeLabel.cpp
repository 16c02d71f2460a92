/*
 * Stores the label's properties and, while automatic sizing is on, works out its size from the
 * caption, font and wrapping. The setters that affect the measure log the call, store the value
 * and then run FitText. That reaches the shared size through Resize, so fitting adds no SetWidth
 * or SetHeight lines to the transcript.
 */
#include "platform/fake/FakeLabel.h"

#include <algorithm>
#include <cmath>

namespace platform::fake {
namespace {

// UTF-8 characters, counting every byte that does not continue a sequence.
int CharacterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx; a two-byte letter such as é therefore counts
    // once, by its first byte.
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end + 1);
    }
    // The rest after the last line feed is a line too, so an empty text gives one empty line and a
    // text ending in a line feed gives an empty last one. The views point into the text passed in.
    lines.push_back(text);
    return lines;
}

} // namespace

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

void FakeLabel::FitText() {
    // Switching automatic sizing off keeps the last fitted size.
    if (!m_autoSize)
        return;
    const int cellWidth = static_cast<int>(std::ceil(m_font.Size * 0.6f));
    const int cellHeight = static_cast<int>(std::ceil(m_font.Size * 1.6f));
    int longest = 0;
    int rows = 0;
    for (const std::string_view line : TextLines(m_caption)) {
        const int width = CharacterCount(line) * cellWidth;
        longest = std::max(longest, width);
        // Rounds up to whole rows: 20 characters at 7 pixels take 140, which in a width of 100 is
        // (140 + 99) / 100 = 2 rows. An empty line still takes one row, and the check on the width
        // avoids dividing by zero.
        rows += m_wordWrap && Width() > 0 ? std::max(1, (width + Width() - 1) / Width()) : 1;
    }
    Resize(m_wordWrap ? Width() : longest, rows * cellHeight);
}

} // namespace platform::fake
