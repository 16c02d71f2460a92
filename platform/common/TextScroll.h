#pragma once

// Checklist:
// - SetExtent: the content's height, the view's and one line's, in the backend's unit (pixels or lines)
// - Apply: a line, a page (the view less one line), either end; Wheel: three lines a notch
// - Reveal: the least move that shows a stretch of the content
// - StepOfKey: Up, Down, Page Up, Page Down, Ctrl+Home and Ctrl+End

#include "platform/Types.h"

#include <optional>

namespace platform::common {

// Where the view of a text taller than its box stands: the offset of the view's top from the content's top,
// always between 0 and the offset at which the content's foot shows at the view's foot.
class TextScroll {
public:
    static constexpr int kWheelLines = 3;

    void SetExtent(int content, int view, int line);
    int Offset() const { return m_offset; }
    int Most() const;
    int Content() const { return m_content; }
    int View() const { return m_view; }

    void Apply(ScrollStep step);
    // Notches of the wheel: positive away from the learner, which shows what lies above.
    void Wheel(int notches);
    void ScrollTo(int offset);
    // Moves as little as needed for the content from top, height high, to show; its top wins when it is
    // taller than the view.
    void Reveal(int top, int height);

    // The step a key asks for; none for keys that do not scroll. Home and End scroll only with Ctrl, as they
    // belong to a text entry without it.
    static std::optional<ScrollStep> StepOfKey(int keyCode, int shift);

private:
    int m_content = 0;
    int m_view = 0;
    int m_line = 1;
    int m_offset = 0;
};

} // namespace platform::common
