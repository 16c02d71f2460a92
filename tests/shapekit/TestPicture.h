#pragma once

#include "ReferencePixels.h"
#include "shapekit/shapekit.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

bool operator==(const SkRect& a, const SkRect& b);
void PrintTo(const SkRect& rect, std::ostream* out);

struct BitmapDeleter {
    void operator()(SkBitmap* bitmap) const { SkDeleteBitmap(bitmap); }
};
struct PictureDeleter {
    void operator()(SkPicture* picture) const { SkDeletePicture(picture); }
};
struct RegionDeleter {
    void operator()(SkRegion* region) const { SkDeleteRegion(region); }
};
using RegionPtr = std::unique_ptr<SkRegion, RegionDeleter>;

// Pixels in one of the public formats, packed as shapekit.h documents, made into a bitmap picture on demand.
class TestPicture {
public:
    TestPicture(int format, int width, int height, std::vector<std::uint32_t> palette = {});

    int Format() const { return format_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint32_t>& Palette() const { return palette_; }

    void Set(int x, int y, std::uint32_t raw);
    void Fill(std::uint32_t raw);
    std::uint32_t Raw(int x, int y) const;
    reference::Rgb ColourAt(int x, int y) const;

    // The picture over a bitmap made from the pixels as they are now.
    SkPicture** Reference();
    RegionPtr Region(std::uint32_t transparent, int frameCount = 0, int frameNumber = 0);

private:
    int format_;
    int width_;
    int height_;
    int stride_;
    std::vector<std::uint32_t> palette_;
    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<SkBitmap, BitmapDeleter> bitmap_;
    std::unique_ptr<SkPicture, PictureDeleter> picture_;
    SkPicture* reference_ = nullptr;
};

// The mask a correct library gives: frame pixels outside the range that starts at the format's nearest colour
// to the transparent colour, with the frame's top-left pixel and the rows below the picture transparent.
std::vector<std::uint8_t> ExpectedMask(const TestPicture& picture, std::uint32_t transparent, int frameCount,
                                       int frameNumber);

// The region painted into a mask of width x height; fails the test when a rectangle is empty, lies outside or
// overlaps another.
std::vector<std::uint8_t> RegionMask(const SkRegion* region, int width, int height);
std::vector<SkRect> RegionRects(const SkRegion* region);
