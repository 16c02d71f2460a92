// The version of a file read by the project's own readers, which are the system's on POSIX; on Windows the
// system reads the VERSIONINFO resource itself.

#include "VersionImage.h"
#include "platform/system/FileVersion.h"
#include "platform/system/FileVersionStamp.h"

#include <gtest/gtest.h>

// A real linker's output carries this, read back below through /proc/self/exe.
COURSEHOST_STAMP_FILE_VERSION(9, 8, 7, 65535);

namespace platform::system {
namespace {

TEST(ReadFileVersionTest, ReadsTheStampedVersionOfEveryKindFromAFile) {
    const auto folder = std::filesystem::path(TEST_BINARY_DIR) / "file-version-test";
    std::filesystem::create_directories(folder);
    for (const auto& kind : VersionImage::Kinds()) {
        SCOPED_TRACE(kind.name);
        for (const auto version :
             {FileVersion{1, 2, 3, 4}, FileVersion{65535, 0, 65535, 1}, FileVersion{0, 0, 0, 1}}) {
            const auto file = folder / (kind.name + "-version.bin");
            kind.make(version).WriteTo(file);
            EXPECT_EQ(ReadFileVersion(file), version);
        }
    }
}

TEST(ReadFileVersionTest, ReadsTheStampOfARealLinkedProgram) {
    EXPECT_EQ(ReadFileVersion("/proc/self/exe"), (FileVersion{9, 8, 7, 65535}));
}

} // namespace
} // namespace platform::system
