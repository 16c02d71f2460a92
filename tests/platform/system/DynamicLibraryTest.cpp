/*
 * Opens a small test module and looks up its functions, follows ownership of the library through
 * moves, and checks the errors for files that cannot be loaded. A lookup that finds nothing gives
 * null, while a failed opening throws, which ExpectLoadError checks.
 */
#include "DynamicLibraryTest.h"

#include "tests/support/LoadedLibrary.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <string>

using platform::system::DynamicLibrary;

namespace {

TEST(DynamicLibraryTest, CallsAnExportedFunctionAndFindsNoMissingOne) {
    const auto library = DynamicLibrary::Open(kTestModule);
    const auto twice = library.Function<int(int)>("coursehost_test_twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(library.Symbol("coursehost_test_absent"), nullptr);
    EXPECT_EQ(library.Function<int()>("DllRegisterServer"), nullptr);
}

TEST(DynamicLibraryTest, TheLibraryStaysLoadedThroughMovesAndIsClosedByItsLastOwner) {
    // A module still loaded from elsewhere would spoil the last check, so the test stops at once
    // if it is.
    ASSERT_FALSE(IsLibraryLoaded(kTestModule));
    {
        auto first = DynamicLibrary::Open(kTestModule);
        auto second = std::move(first);
        EXPECT_EQ(first.Symbol("coursehost_test_twice"), nullptr);
        EXPECT_NE(second.Symbol("coursehost_test_twice"), nullptr);
        auto third = DynamicLibrary::Open(kTestModule);
        // The module has been opened twice by now. The assignment must close third's own opening
        // and take over the one from second; if either were lost, the module would still be loaded
        // after the block.
        third = std::move(second);
        EXPECT_TRUE(IsLibraryLoaded(kTestModule));
        EXPECT_EQ(third.Function<int(int)>("coursehost_test_twice")(4), 8);
    }
    EXPECT_FALSE(IsLibraryLoaded(kTestModule));
}

TEST(DynamicLibraryTest, AMissingFileGivesTheLoadError) {
    const TemporaryFolder folder;
    const auto file = folder / "nothing.dll";
    ExpectLoadError(file, file.string());
}

TEST(DynamicLibraryTest, AFileThatIsNoLibraryGivesTheLoadError) {
    const TemporaryFolder folder;
    const auto file = folder / "text.so";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader sees the file.
    std::ofstream(file) << "not a library\n";
    ExpectLoadError(file, "text.so");
}

} // namespace
