// The built-in folders on POSIX: the root stands for the Windows folder, the system library folder for the
// system folder.

#include "CheckLibraryFixture.h"

#include <string>

namespace checklib {
namespace {

class BuiltinVariableTest : public CheckLibraryFixture {};

TEST_F(BuiltinVariableTest, WindowsIsTheRootFolder) {
    WriteVersioned("a/b/f.so", {1, 0, 0, 0});
    const auto relative = (Folder() / "a" / "b").string().substr(1);
    ASSERT_TRUE(Load("[1]\nf.so\n1.0\n$windows$" + relative + "\n"));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 1);
    SetVar("Windows ", (Folder() / "a").string());
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 1, 0}));
}

TEST_F(BuiltinVariableTest, SystemIsTheSystemLibraryFolderUntilOverridden) {
    // The C library lies in the system library folder; it carries no file version of ours.
    ASSERT_TRUE(Load("[1]\nlibc.so.6\n1.0\n$system$\n"));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_NO_VERSION, 1, 0}));
    SetVar("system", Folder().string());
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 1, 0}));
}

} // namespace
} // namespace checklib
