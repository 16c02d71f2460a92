/*
 * Keeps a text view's scroll offset within its content. Line, page, wheel and reveal moves each
 * work out a target and hand it to ScrollTo, which clamps it to the extents last given to
 * SetExtent.
 */
#include "platform/common/TextScroll.h"

#include <algorithm>

namespace platform::common {

void TextScroll::SetExtent(int content, int view, int line) {
    m_content = std::max(0, content);
    m_view = std::max(0, view);
    m_line = std::max(1, line);
    // Clamps the old offset again, as Most may have dropped: with view 40, offset 60 becomes 50
    // when the content shrinks to 90.
    ScrollTo(m_offset);
}

int TextScroll::Most() const {
    return std::max(0, m_content - m_view);
}

void TextScroll::ScrollTo(int offset) {
    m_offset = std::clamp(offset, 0, Most());
}

void TextScroll::Apply(ScrollStep step) {
    const int page = std::max(m_line, m_view - m_line);
    switch (step) {
    case ScrollStep::LineUp:
        ScrollTo(m_offset - m_line);
        return;
    case ScrollStep::LineDown:
        ScrollTo(m_offset + m_line);
        return;
    case ScrollStep::PageUp:
        ScrollTo(m_offset - page);
        return;
    case ScrollStep::PageDown:
        ScrollTo(m_offset + page);
        return;
    case ScrollStep::Top:
        ScrollTo(0);
        return;
    case ScrollStep::Bottom:
        ScrollTo(Most());
        return;
    }
}

void TextScroll::Wheel(int notches) {
    ScrollTo(m_offset - notches * kWheelLines * m_line);
}

void TextScroll::Reveal(int top, int height) {
    if (top + height > m_offset + m_view)
        ScrollTo(top + height - m_view);
    // Tested last, against the offset just moved, so the top wins: view 40, top 50, height 60 goes
    // to 70, then back to 50.
    if (top < m_offset)
        ScrollTo(top);
}

std::optional<ScrollStep> TextScroll::StepOfKey(int keyCode, int shift) {
    const bool ctrl = (shift & kCtrl) != 0;
    switch (keyCode) {
    case kKeyUp:
        return ScrollStep::LineUp;
    case kKeyDown:
        return ScrollStep::LineDown;
    case kKeyPageUp:
        return ScrollStep::PageUp;
    case kKeyPageDown:
        return ScrollStep::PageDown;
    case kKeyHome:
        return ctrl ? std::optional(ScrollStep::Top) : std::nullopt;
    case kKeyEnd:
        return ctrl ? std::optional(ScrollStep::Bottom) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace platform::common
