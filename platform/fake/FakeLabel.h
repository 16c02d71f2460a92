#pragma once

#include "platform/Label.h"
#include "platform/fake/FakeControl.h"

namespace platform::fake {

// A label with every property kept. Sized to its text, it measures each character as a cell of
// ceil(0.6 x size) by ceil(1.6 x size) pixels (7 x 18 at 11.25 points) and each CR LF or LF as a new line;
// with word wrap on it keeps its width and grows in height.
class FakeLabel final : public FakeControl<Label> {
public:
    FakeLabel(std::shared_ptr<FakeDesktop> desktop, const FakeSurface& surface, std::string name);

    void SetCaption(std::string_view text) override;
    const std::string& Caption() const override { return m_caption; }
    void SetFont(const Font& font) override;
    const Font& GetFont() const override { return m_font; }
    void SetForeColor(Colour colour) override;
    Colour ForeColor() const override { return m_foreColor; }
    void SetAutoSize(bool autoSize) override;
    void SetWordWrap(bool wordWrap) override;
    void SetTransparent(bool transparent) override;

    // Test side.
    bool AutoSize() const { return m_autoSize; }
    bool WordWrap() const { return m_wordWrap; }
    bool Transparent() const { return m_transparent; }

private:
    void FitText();

    std::string m_caption;
    Font m_font;
    Colour m_foreColor = 0;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_transparent = false;
};

} // namespace platform::fake
