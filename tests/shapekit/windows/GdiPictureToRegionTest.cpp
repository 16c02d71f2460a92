// shapekit.dll as a Windows caller uses it: OLE pictures made with OleCreatePictureIndirect over bitmaps of
// 8, 16, 24 and 32 bits, and the HRGN checked pixel by pixel against the set of pixels the picture was drawn
// with.

#include "shapekit/shapekit.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kTransparent = RGB(240, 16, 240);
// Each component one step of a 16-bit format (8) above the transparent colour: inside the tolerance of 16.
constexpr COLORREF kNearTransparent = RGB(248, 24, 248);
constexpr COLORREF kOpaque[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(16, 96, 200), RGB(240, 0, 240)};

enum class Kind { Transparent, Near, Opaque };

// A picture drawn from a grid of kinds; the opaque pixels are the region expected.
class KindGrid {
public:
    KindGrid(int width, int height, unsigned seed) : width_(width), height_(height), kinds_(width * height) {
        for (auto& kind : kinds_) {
            seed = seed * 1103515245u + 12345u;
            const unsigned draw = (seed >> 16) % 5;
            kind = draw < 2 ? Kind::Transparent : draw == 2 ? Kind::Near : Kind::Opaque;
        }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Kind At(int x, int y) const { return kinds_[y * width_ + x]; }
    COLORREF ColourAt(int x, int y) const {
        switch (At(x, y)) {
        case Kind::Transparent:
            return kTransparent;
        case Kind::Near:
            return kNearTransparent;
        case Kind::Opaque:
            break;
        }
        return kOpaque[(x + 3 * y) % 4];
    }

private:
    int width_;
    int height_;
    std::vector<Kind> kinds_;
};

// A DIB section of the given depth holding the grid's colours; 8 bits through a palette of those colours.
HBITMAP DrawBitmap(const KindGrid& grid, int bitsPerPixel) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = grid.Width();
    info.header.biHeight = grid.Height();
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.header.biCompression = BI_RGB;
    const COLORREF palette[] = {kTransparent, kNearTransparent, kOpaque[0],
                                kOpaque[1],   kOpaque[2],       kOpaque[3]};
    for (size_t i = 0; i < std::size(palette); ++i) {
        info.colours[i] = {GetBValue(palette[i]), GetGValue(palette[i]), GetRValue(palette[i]), 0};
    }
    info.header.biClrUsed = bitsPerPixel == 8 ? static_cast<DWORD>(std::size(palette)) : 0;
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return nullptr;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            SetPixel(dc, x, y, grid.ColourAt(x, y));
        }
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

// The picture owns the bitmap and deletes it on its last release.
IPicture* MakePicture(HBITMAP bitmap) {
    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_BITMAP;
    description.bmp.hbitmap = bitmap;
    IPicture* picture = nullptr;
    if (FAILED(
            OleCreatePictureIndirect(&description, IID_IPicture, TRUE, reinterpret_cast<void**>(&picture)))) {
        return nullptr;
    }
    return picture;
}

// Every frame pixel that the region holds and should not, or should hold and does not; the frame's top-left
// pixel never belongs to it.
std::vector<std::string> Differences(HRGN region, const KindGrid& grid, int top, int rows) {
    std::vector<std::string> differences;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            const bool expected = grid.At(x, top + y) == Kind::Opaque && !(x == 0 && y == 0);
            if ((PtInRegion(region, x, y) != FALSE) != expected) {
                differences.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            }
        }
    }
    return differences;
}

class GdiPictureToRegionTest : public testing::TestWithParam<int> {};

TEST_P(GdiPictureToRegionTest, RegionHoldsExactlyTheOpaquePixels) {
    // Wide enough for more than one batch of 2000 rectangles.
    const KindGrid grid(160, 60, 7);
    IPicture* picture = MakePicture(DrawBitmap(grid, GetParam()));
    ASSERT_NE(picture, nullptr);
    HRGN region = PictureToRegion(&picture, kTransparent, 0, 0);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(Differences(region, grid, 0, grid.Height()), std::vector<std::string>());
    DeleteObject(region);
    picture->Release();
}

TEST_P(GdiPictureToRegionTest, FrameOfAStripIsMovedToTheTop) {
    // Frames of 100 / 3 = 33 rows; the second starts at row 33, and the last row belongs to no frame.
    const KindGrid grid(24, 100, 11);
    IPicture* picture = MakePicture(DrawBitmap(grid, GetParam()));
    ASSERT_NE(picture, nullptr);
    HRGN region = PictureToRegion(&picture, kTransparent, 3, 2);
    ASSERT_NE(region, nullptr);
    RECT box{};
    GetRgnBox(region, &box);
    EXPECT_LE(box.bottom, 33);
    EXPECT_EQ(Differences(region, grid, 33, 33), std::vector<std::string>());
    DeleteObject(region);
    picture->Release();
}

INSTANTIATE_TEST_SUITE_P(BitsPerPixel, GdiPictureToRegionTest, testing::Values(8, 16, 24, 32));

TEST(GdiPictureToRegionEdgeTest, AllTransparentGivesAnEmptyRegionNotNull) {
    const KindGrid grid(8, 8, 1);
    HBITMAP bitmap = DrawBitmap(grid, 32);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT whole{0, 0, 8, 8};
    HBRUSH brush = CreateSolidBrush(kTransparent);
    FillRect(dc, &whole, brush);
    DeleteObject(brush);
    SelectObject(dc, previous);
    DeleteDC(dc);
    IPicture* picture = MakePicture(bitmap);
    ASSERT_NE(picture, nullptr);
    HRGN region = PictureToRegion(&picture, kTransparent, 0, 0);
    ASSERT_NE(region, nullptr);
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
    DeleteObject(region);
    picture->Release();
}

TEST(GdiPictureToRegionEdgeTest, NoPictureOrNoBitmapGivesNull) {
    EXPECT_EQ(PictureToRegion(nullptr, kTransparent, 0, 0), nullptr);
    IPicture* none = nullptr;
    EXPECT_EQ(PictureToRegion(&none, kTransparent, 0, 0), nullptr);

    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_ICON;
    description.icon.hicon = LoadIcon(nullptr, IDI_APPLICATION);
    IPicture* icon = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        OleCreatePictureIndirect(&description, IID_IPicture, FALSE, reinterpret_cast<void**>(&icon))));
    EXPECT_EQ(PictureToRegion(&icon, kTransparent, 0, 0), nullptr);
    icon->Release();
}

} // namespace
