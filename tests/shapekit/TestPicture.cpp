/*
 * Holds a picture as raw bytes in a chosen format, passes it to the library and works out which
 * pixels the resulting region should cover. Pixels are written and read through the reference
 * functions, so the expected mask never depends on the library's own decoding. ExpectedMask and
 * RegionMask both return one byte per pixel, row by row, so a test can compare them directly.
 * Pixels should be set before Region is called, as each call builds a new bitmap and picture from
 * the bytes held then.
 */
#include "TestPicture.h"

#include <algorithm>
#include <gtest/gtest.h>

bool operator==(const SkRect& a, const SkRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// GoogleTest calls this to show a rectangle's corners in failure messages instead of its bytes.
void PrintTo(const SkRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

// Rows are rounded up to whole bytes with no further padding: 10 one-bit pixels take (10 + 7) / 8
// = 2 bytes. All pixels start as raw value 0.
TestPicture::TestPicture(int format, int width, int height, std::vector<std::uint32_t> palette)
    : format_(format), width_(width), height_(height),
      stride_((width * reference::BitsPerPixel(format) + 7) / 8), palette_(std::move(palette)),
      bytes_(static_cast<std::size_t>(stride_) * height) {}

void TestPicture::Set(int x, int y, std::uint32_t raw) {
    reference::Store(format_, bytes_, stride_, x, y, raw);
}

void TestPicture::Fill(std::uint32_t raw) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Set(x, y, raw);
        }
    }
}

std::uint32_t TestPicture::Raw(int x, int y) const {
    return reference::Load(format_, bytes_, stride_, x, y);
}

reference::Rgb TestPicture::ColourAt(int x, int y) const {
    return reference::Decode(format_, Raw(x, y), palette_);
}

SkPicture** TestPicture::Reference() {
    // The old picture goes before the bitmap it was made from is replaced.
    picture_.reset();
    bitmap_.reset(SkCreateBitmap(format_, width_, height_, bytes_.data(), stride_, palette_.data(),
                                 static_cast<std::int32_t>(palette_.size())));
    picture_.reset(SkCreatePicture(bitmap_.get()));
    // The returned address is that of a member, so it is valid only while this object lives, and a
    // later call changes what it points to. Ownership stays with picture_.
    reference_ = picture_.get();
    return &reference_;
}

RegionPtr TestPicture::Region(std::uint32_t transparent, int frameCount, int frameNumber) {
    return RegionPtr(PictureToRegion(Reference(), transparent, frameCount, frameNumber));
}

std::vector<std::uint8_t> ExpectedMask(const TestPicture& picture, std::uint32_t transparent, int frameCount,
                                       int frameNumber) {
    const int frameHeight = frameCount > 0 ? picture.Height() / frameCount : picture.Height();
    // Frames count from 1, and lower numbers mean the top of the picture. Height 10 in 3 frames
    // gives 3 rows each, so frame 2 starts at row 3.
    const long long top = frameCount > 0 && frameNumber > 0 ? 1LL * frameHeight * (frameNumber - 1) : 0;
    // Takes the colour through the format and back: in 555, red 100 becomes 99, so transparent
    // reds run from 99 to 115.
    const auto low = reference::Decode(
        picture.Format(),
        reference::Nearest(picture.Format(), reference::FromColour(transparent), picture.Palette()),
        picture.Palette());
    auto inside = [](int value, int from) { return value >= from && value <= std::min(from + 16, 255); };
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(picture.Width()) * frameHeight);
    // Rows of a frame that lies beyond the picture stay 0.
    for (int y = 0; y < frameHeight && top + y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const auto colour = picture.ColourAt(x, static_cast<int>(top + y));
            const bool transparentPixel = inside(colour.red, low.red) && inside(colour.green, low.green) &&
                                          inside(colour.blue, low.blue);
            // The frame's first pixel is left out of the region whatever its colour.
            mask[static_cast<std::size_t>(y) * picture.Width() + x] = !transparentPixel && (x != 0 || y != 0);
        }
    }
    return mask;
}

std::vector<SkRect> RegionRects(const SkRegion* region) {
    // The count is asked for first, so the array has exactly the size the second call fills.
    std::vector<SkRect> rects(static_cast<std::size_t>(SkGetRegionRectCount(region)));
    SkGetRegionRects(region, rects.data(), static_cast<std::int32_t>(rects.size()));
    return rects;
}

std::vector<std::uint8_t> RegionMask(const SkRegion* region, int width, int height) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height);
    for (const SkRect& rect : RegionRects(region)) {
        const bool inside = rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height &&
                            rect.left < rect.right && rect.top < rect.bottom;
        // Skipped after reporting, because writing such a rectangle could run outside the mask.
        if (!inside) {
            ADD_FAILURE() << "rectangle (" << rect.left << ", " << rect.top << ", " << rect.right << ", "
                          << rect.bottom << ") outside " << width << " x " << height;
            continue;
        }
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                auto& cell = mask[static_cast<std::size_t>(y) * width + x];
                // Each cell may be covered once; without this check, overlapping rectangles would
                // still give the right mask and go unnoticed.
                if (cell) {
                    ADD_FAILURE() << "rectangles overlap at (" << x << ", " << y << ")";
                }
                cell = 1;
            }
        }
    }
    return mask;
}
