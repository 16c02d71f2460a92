// PictureToRegion over picture sizes, formats, palettes, frame counts and numbers, HIMETRIC sizes and pixels:
// whatever the bytes, the region is a set of disjoint rectangles inside the frame, and when the picture
// reports its own bitmap's size it is exactly the mask that a plain reading of the formats gives.
//
// Input: format, width - 1, height - 1, frame count, frame number (both signed), transparent red, green,
// blue, a flags byte (bit 0: the picture reports the two 16-bit HIMETRIC sizes that follow, modulo 4096,
// instead of its bitmap's), the palette's entry count and entries (3 bytes each, indexed formats only), then
// the pixels, packed rows from the top; missing bytes are 0.
#include "ReferencePixels.h"
#include "shapekit/shapekit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct SizedPicture {
    SkPicture base;
    SkBitmap* bitmap;
    std::int32_t width;
    std::int32_t height;
};

SkBitmap* SHAPEKIT_CALL SizedHandle(SkPicture* self) {
    return reinterpret_cast<SizedPicture*>(self)->bitmap;
}
std::int32_t SHAPEKIT_CALL SizedWidth(SkPicture* self) {
    return reinterpret_cast<SizedPicture*>(self)->width;
}
std::int32_t SHAPEKIT_CALL SizedHeight(SkPicture* self) {
    return reinterpret_cast<SizedPicture*>(self)->height;
}
std::int32_t SHAPEKIT_CALL SizedType(SkPicture*) {
    return SK_PICTURE_BITMAP;
}
constexpr SkPictureTable kSizedTable{SizedHandle, SizedWidth, SizedHeight, SizedType};

// Fails unless the region's rectangles are disjoint, inside width x height, and leave out the top-left pixel;
// returns the mask they paint.
std::vector<std::uint8_t> CheckedMask(const SkRegion* region, int width, int height) {
    std::vector<SkRect> rects(static_cast<std::size_t>(SkGetRegionRectCount(region)));
    Require(SkGetRegionRects(region, rects.data(), static_cast<std::int32_t>(rects.size())) ==
            static_cast<std::int32_t>(rects.size()));
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height);
    for (const SkRect& rect : rects) {
        Require(rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom);
        Require(rect.right <= width && rect.bottom <= height);
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                Require(!mask[static_cast<std::size_t>(y) * width + x]);
                mask[static_cast<std::size_t>(y) * width + x] = 1;
            }
        }
    }
    Require(mask.empty() || !mask[0]);
    return mask;
}

std::vector<std::uint8_t> ExpectedMask(int format, const std::vector<std::uint8_t>& bytes, int stride,
                                       int width, int height, const std::vector<std::uint32_t>& palette,
                                       std::uint32_t transparent, int frameCount, int frameNumber) {
    const int frameHeight = frameCount > 0 ? height / frameCount : height;
    const long long top = frameCount > 0 && frameNumber > 0 ? 1LL * frameHeight * (frameNumber - 1) : 0;
    const auto low = reference::Decode(
        format, reference::Nearest(format, reference::FromColour(transparent), palette), palette);
    auto inside = [](int value, int from) { return value >= from && value <= std::min(from + 16, 255); };
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * frameHeight);
    for (int y = 0; y < frameHeight && top + y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto colour = reference::Decode(
                format, reference::Load(format, bytes, stride, x, static_cast<int>(top + y)), palette);
            const bool clear = inside(colour.red, low.red) && inside(colour.green, low.green) &&
                               inside(colour.blue, low.blue);
            mask[static_cast<std::size_t>(y) * width + x] = !clear && (x != 0 || y != 0);
        }
    }
    return mask;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const int format = input.Byte() % 7 + 1;
    const int width = input.Byte() % 64 + 1;
    const int height = input.Byte() % 64 + 1;
    const int frameCount = static_cast<std::int8_t>(input.Byte());
    const int frameNumber = static_cast<std::int8_t>(input.Byte());
    const std::uint32_t transparent = input.Byte() | input.Byte() << 8 | input.Byte() << 16;
    const std::uint8_t flags = input.Byte();
    const std::uint16_t himetricWidth = input.Word() % 4096;
    const std::uint16_t himetricHeight = input.Word() % 4096;
    std::vector<std::uint32_t> palette;
    if (reference::Indexed(format)) {
        palette.resize(input.Byte() % (1u << reference::BitsPerPixel(format)) + 1);
        for (auto& colour : palette) {
            colour = input.Byte() | input.Byte() << 8 | input.Byte() << 16;
        }
    }
    const int stride = (width * reference::BitsPerPixel(format) + 7) / 8;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stride) * height);
    for (auto& byte : bytes) {
        byte = input.Byte();
    }

    SkBitmap* bitmap = SkCreateBitmap(format, width, height, bytes.data(), stride, palette.data(),
                                      static_cast<std::int32_t>(palette.size()));
    Require(bitmap != nullptr);
    SkPicture* own = SkCreatePicture(bitmap);
    SizedPicture sized{{&kSizedTable}, bitmap, himetricWidth, himetricHeight};
    SkPicture* reference = (flags & 1) ? &sized.base : own;
    SkRegion* region = PictureToRegion(&reference, transparent, frameCount, frameNumber);

    const int pictureWidth = (flags & 1) ? (himetricWidth * 96 + 1270) / 2540 : width;
    const int pictureHeight = (flags & 1) ? (himetricHeight * 96 + 1270) / 2540 : height;
    const int frameHeight = frameCount > 0 ? pictureHeight / frameCount : pictureHeight;
    Require((region == nullptr) == (pictureWidth == 0 || frameHeight == 0));
    if (region) {
        const auto mask = CheckedMask(region, pictureWidth, frameHeight);
        if (!(flags & 1)) {
            Require(mask == ExpectedMask(format, bytes, stride, width, height, palette, transparent,
                                         frameCount, frameNumber));
        }
    }
    SkDeleteRegion(region);
    SkDeletePicture(own);
    SkDeleteBitmap(bitmap);
    return 0;
}
