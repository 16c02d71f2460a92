/*
 * Checks that pictures stay sharp on a screen with two device pixels per logical pixel. The scale
 * factor goes into the environment during static initialisation, because it must be there before
 * the Qt application starts. Each test draws a one-pixel checkerboard, grabs the widget and
 * compares device pixels with the source picture, once for a surface and once for the part of a
 * wallpaper behind a button control.
 */
#include "QtTestEnvironment.h"
#include "TestPictures.h"
#include "platform/qt/QtPictureButton.h"
#include "platform/qt/QtSurface.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// This program runs as on a screen of twice the usual pixel density; Qt reads the factor when it starts.
[[maybe_unused]] const bool g_doubleDensity = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

// Neighbours always differ, white where x + y is odd and red elsewhere, so any blending or shift
// by one pixel changes the colours.
QImage Checkerboard(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? Qt::white : QColor(200, 0, 0));
    }
    return image;
}

// Every picture pixel must become a solid 2 x 2 block of device pixels: no blending with its neighbours.
void ExpectSharp(const QImage& shot, const QImage& picture, QPoint origin, QSize area) {
    // Mismatches are counted, so a blurred picture gives one failure with a number instead of
    // thousands.
    int blurred = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QColor expected = picture.pixelColor(origin.x() + x, origin.y() + y);
            // Two opposite corners of each block are sampled: picture pixel (3, 1) is looked up at
            // device pixels (6, 2) and (7, 3).
            for (const QPoint device : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)})
                blurred += shot.pixelColor(device) != expected;
        }
    }
    EXPECT_EQ(blurred, 0);
}

class QtHighDpiTest : public testing::Test {
protected:
    void SetUp() override {
        ui = &QtTestEnvironment::Platform();
        frame = ui->CreateFrameWindow();
        surface = ui->CreateSurface(*frame, "frmMenu");
        frame->Show();
        surface->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Surface().window()));
    }
    QWidget& Surface() const { return *dynamic_cast<qt::QtSurface&>(*surface).Widget(); }

    qt::QtPlatform* ui = nullptr;
    std::unique_ptr<FrameWindow> frame;
    // Qualified because the member function Surface() hides the type's name inside this class.
    std::unique_ptr<platform::Surface> surface;
};

TEST_F(QtHighDpiTest, SurfaceStays640By480LogicalPixelsDrawnSharply) {
    const QImage picture = Checkerboard({640, 480});
    surface->SetPicture(ui->LoadPicture(TestPictures::Write("checkerboard.png", picture)));

    const QPixmap shot = Surface().grab();

    EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), 2.0);
    // The grab is in device pixels, 640 x 2 by 480 x 2, while the surface still reports a width of
    // 640 logical pixels.
    EXPECT_EQ(shot.size(), QSize(1280, 960));
    EXPECT_FLOAT_EQ(surface->Width(), 640 * ui->TwipsPerPixelX());
    ExpectSharp(shot.toImage(), picture, {0, 0}, {64, 48});
}

TEST_F(QtHighDpiTest, WallpaperPartIsDrawnSharply) {
    const QImage picture = Checkerboard({640, 480});
    auto buttons = ui->CreatePictureButton(*surface, "roseExit");
    buttons->SetLeft(97);
    buttons->SetTop(88);
    buttons->SetWidth(57);
    buttons->SetHeight(49);
    std::int16_t width = 57;
    std::int16_t height = 49;

    buttons->SetWallpaper(ui->LoadPicture(TestPictures::Write("checkerboard-wall.png", picture)), 640, 480,
                          width, height, 1);

    // The control at (97, 88) shows the wallpaper from that point on, so shot pixel (0, 0) is
    // compared with picture pixel (97, 88).
    ExpectSharp(dynamic_cast<qt::QtPictureButton&>(*buttons).Buttons()->grab().toImage(), picture, {97, 88},
                {57, 49});
}

} // namespace
