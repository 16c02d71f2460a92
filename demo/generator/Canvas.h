#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace demo {

struct Colour {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A picture being drawn: 24-bit colour pixels, origin at the top-left corner. Drawing outside is clipped.
class Canvas {
public:
    Canvas(int width, int height, Colour background);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Colour At(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }

    void FillRect(int x, int y, int width, int height, Colour colour);
    // A filled disc of that centre and radius.
    void FillCircle(int centreX, int centreY, int radius, Colour colour);
    // From the top colour at the first row to the bottom colour at the last.
    void Gradient(int x, int y, int width, int height, Colour top, Colour bottom);
    void Frame(int x, int y, int width, int height, int thickness, Colour colour);
    // Text in the bitmap font, each font pixel drawn as scale x scale pixels.
    void Text(int x, int y, std::string_view text, int scale, Colour colour);
    // Centred in the rectangle, with a shadow one step down and right.
    void Caption(int x, int y, int width, int height, std::string_view text, int scale, Colour colour,
                 Colour shadow);

    static int TextWidth(std::string_view text, int scale);
    static int TextHeight(int scale);

private:
    void Set(int x, int y, Colour colour);

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

} // namespace demo
