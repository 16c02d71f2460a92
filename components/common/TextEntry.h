#pragma once

#include <string>

namespace components {

// Text typed into a window, as the platform hands it over: typed characters (SurfaceEvents::OnKeyPress)
// are added, Backspace takes the last character back, and Enter adds a line break where lines are allowed.
class TextEntry {
public:
    explicit TextEntry(bool multiline, size_t longest = 100000)
        : m_multiline(multiline), m_longest(longest) {}

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    // Takes Backspace, and Enter where lines are allowed (setting keyCode to 0); true when the text changed.
    bool Key(int& keyCode);
    // Adds the typed text, up to the longest text allowed, and empties it; true when the text changed.
    bool Type(std::string& typed);
    // The text with a caret after it, for a label.
    std::string Shown() const { return m_text + "_"; }

private:
    bool m_multiline;
    size_t m_longest;
    std::string m_text;
};

} // namespace components
