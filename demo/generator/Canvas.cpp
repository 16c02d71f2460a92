/*
 * Draws shapes and text into a pixel array that is stored row by row from the top. Every shape
 * comes down to Set, which drops pixels outside the picture, so the drawing methods take
 * coordinates beyond the edges without checks of their own. Later drawing replaces earlier, so
 * callers draw from back to front.
 */
#include "demo/generator/Canvas.h"

#include "demo/generator/BitmapFont.h"

namespace demo {

namespace {

// Works in int, so a channel may also fall: from 24 to 10 at step 240 of 479 is 24 + (-3360 / 479)
// = 17. The steps must not be zero.
std::uint8_t Blend(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

} // namespace

Canvas::Canvas(int width, int height, Colour background)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), background) {}

void Canvas::Set(int x, int y, Colour colour) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[static_cast<size_t>(y * m_width + x)] = colour;
}

void Canvas::FillRect(int x, int y, int width, int height, Colour colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column)
            Set(column, row, colour);
    }
}

// Compares squared distances and so needs no root: with radius 2 the offset (2, 0) gives 4 and is
// drawn, (2, 2) gives 8 and is not.
void Canvas::FillCircle(int centreX, int centreY, int radius, Colour colour) {
    for (int row = -radius; row <= radius; ++row) {
        for (int column = -radius; column <= radius; ++column) {
            if (row * row + column * column <= radius * radius)
                Set(centreX + column, centreY + row, colour);
        }
    }
}

void Canvas::Gradient(int x, int y, int width, int height, Colour top, Colour bottom) {
    // One less than the height, so that the last row reaches the bottom colour exactly; a single
    // row divides by 1 and shows the top colour.
    const int steps = height > 1 ? height - 1 : 1;
    for (int row = 0; row < height; ++row) {
        const Colour colour{Blend(top.R, bottom.R, row, steps), Blend(top.G, bottom.G, row, steps),
                            Blend(top.B, bottom.B, row, steps)};
        FillRect(x, y + row, width, 1, colour);
    }
}

// The four bars lie inside the rectangle and overlap at the corners.
void Canvas::Frame(int x, int y, int width, int height, int thickness, Colour colour) {
    FillRect(x, y, width, thickness, colour);
    FillRect(x, y + height - thickness, width, thickness, colour);
    FillRect(x, y, thickness, height, colour);
    FillRect(x + width - thickness, y, thickness, height, colour);
}

void Canvas::Text(int x, int y, std::string_view text, int scale, Colour colour) {
    for (const char c : text) {
        const BitmapFont::Glyph& glyph = BitmapFont::Of(c);
        for (int row = 0; row < BitmapFont::kHeight; ++row) {
            for (int column = 0; column < BitmapFont::kWidth; ++column) {
                if (glyph[static_cast<size_t>(row)][static_cast<size_t>(column)] == '#')
                    FillRect(x + column * scale, y + row * scale, scale, scale, colour);
            }
        }
        x += BitmapFont::kAdvance * scale;
    }
}

void Canvas::Caption(int x, int y, int width, int height, std::string_view text, int scale, Colour colour,
                     Colour shadow) {
    // Text wider than the rectangle makes the difference negative and sticks out on both sides; it
    // is clipped at the canvas, not at the rectangle.
    const int left = x + (width - TextWidth(text, scale)) / 2;
    const int top = y + (height - TextHeight(scale)) / 2;
    Text(left + 1, top + 1, text, scale, shadow);
    Text(left, top, text, scale, colour);
}

int Canvas::TextWidth(std::string_view text, int scale) {
    if (text.empty())
        return 0;
    // The blank column after the last character does not count: four characters at scale 2 are (4
    // * 6 - 1) * 2 = 46 pixels.
    return (static_cast<int>(text.size()) * BitmapFont::kAdvance - 1) * scale;
}

int Canvas::TextHeight(int scale) {
    return BitmapFont::kHeight * scale;
}

} // namespace demo
