#include "QtTestEnvironment.h"
#include "platform/qt/QtPicture.h"

#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The picture file the demo's menu configuration names as the button pointer.
std::filesystem::path ConfiguredPointer() {
    const std::filesystem::path course = BUILT_COURSE_DIR;
    std::ifstream config(course / "menu" / "res" / "menu.cfg");
    const std::string key = "CursorFileName = ";
    for (std::string line; std::getline(config, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with(key))
            return course / "menu" / "pcx" / line.substr(key.size());
    }
    return {};
}

// The drawn arrow's tip is where the pointer points, and the screen shows through around the arrow.
TEST(DemoPointerTest, PointsWithTheArrowsTipAndShowsOnlyTheArrow) {
    const std::filesystem::path file = ConfiguredPointer();
    ASSERT_FALSE(file.empty());

    const auto picture = std::dynamic_pointer_cast<const platform::qt::QtPicture>(
        QtTestEnvironment::Platform().LoadPicture(file));

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->HotSpot(), QPoint(4, 3));
    const QImage image = picture->Pixmap().toImage();
    EXPECT_EQ(qAlpha(image.pixel(4, 3)), 255) << "the tip";
    EXPECT_EQ(qAlpha(image.pixel(6, 10)), 255) << "inside the arrow";
    for (const QPoint outside : {QPoint(0, 0), QPoint(20, 4), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(qAlpha(image.pixel(outside)), 0) << outside.x() << "," << outside.y();
}

} // namespace
