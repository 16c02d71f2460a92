#include "components/common/CourseFolder.h"

#include "platform/system/InstallLayout.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace components::test {
namespace {

// The components of the build folder serve the course beside them; installed ones the tree's demo course.
TEST(CourseFolderTest, ACourseBesideTheComponentsWinsOverTheInstalledDemo) {
    TemporaryFolder prefix;
    const platform::system::InstallLayout layout(prefix / "bin");
    const auto components = layout.ComponentsFolder();
    std::filesystem::create_directories(components);

    EXPECT_EQ(CourseFolder::BesideComponents(components), components / "course") << "no course anywhere";
    std::filesystem::create_directories(layout.DemoCourseFolder());
    EXPECT_EQ(CourseFolder::BesideComponents(components), layout.DemoCourseFolder());
    std::filesystem::create_directories(components / "course");
    EXPECT_EQ(CourseFolder::BesideComponents(components), components / "course");
}

} // namespace
} // namespace components::test
