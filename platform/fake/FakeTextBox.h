#pragma once

#include "platform/TextBox.h"
#include "platform/common/TextScroll.h"
#include "platform/fake/FakeControl.h"

#include <string>
#include <vector>

namespace platform::fake {

// A text box that lays its text out as the fake measures text (FakeTextMetrics): each paragraph wrapped to
// the characters that fit its width, one row of cells per line, and as many whole rows in view as its height
// holds. Scrolling moves by rows, through the shared scroll model.
class FakeTextBox final : public FakeControl<TextBox> {
public:
    FakeTextBox(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name);

    void SetText(std::string_view text) override;
    const std::string& Text() const override { return m_text; }
    void SetFont(const Font& font) override;
    void SetForeColor(Colour colour) override;
    void Scroll(ScrollStep step) override;
    void ShowParagraph(int paragraph) override;
    void SetWidth(int pixels) override;
    void SetHeight(int pixels) override;

    // Test side.
    const Font& GetFont() const { return m_font; }
    Colour ForeColor() const { return m_foreColor; }
    // Every line of the text as it wraps, top to bottom.
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The first line in view and how many lines the view holds.
    int FirstLine() const { return m_scroll.Offset(); }
    int LinesInView() const { return m_scroll.View(); }
    std::vector<std::string> LinesShown() const;
    // The wheel turned that many notches, positive away from the learner.
    void FireWheel(int notches);

private:
    void Layout();

    std::string m_text;
    Font m_font;
    Colour m_foreColor = 0;
    std::vector<std::string> m_lines;
    std::vector<int> m_paragraphLines; // the first line of each paragraph
    common::TextScroll m_scroll;
};

} // namespace platform::fake
