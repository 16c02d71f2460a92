/*
 * Checks that a picture name is joined to its folder, subfolders included, and that a name leading
 * elsewhere gives an empty path.
 */
#include "platform/common/PictureFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::common::PictureInFolder;

TEST(PictureFolderTest, APictureIsLookedUpInTheFolderAndNeverOutsideIt) {
    EXPECT_EQ(PictureInFolder("course/pcx", "menu.bmp"), std::filesystem::path("course/pcx") / "menu.bmp");
    EXPECT_EQ(PictureInFolder("course/pcx", "tabs/help.bmp"),
              std::filesystem::path("course/pcx") / "tabs/help.bmp");
    EXPECT_EQ(PictureInFolder("", "menu.bmp"), std::filesystem::path("menu.bmp"));
    // Climbing out at once or after a subfolder, an absolute path, a drive letter and a bare
    // parent folder are each refused.
    for (const char* outside :
         {"../../../../usr/share/pixmaps/x.png", "tabs/../../x.bmp", "/etc/x.png", "C:x.bmp", ".."})
        EXPECT_EQ(PictureInFolder("course/pcx", outside), std::filesystem::path()) << outside;
}

} // namespace
