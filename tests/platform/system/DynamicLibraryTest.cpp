#include "platform/system/DynamicLibrary.h"

#include "tests/support/TemporaryFolder.h"
#include "core/Error.h"

#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using platform::system::DynamicLibrary;

namespace {

bool IsLoaded(const char* file) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    dlclose(handle);
    return true;
}

void ExpectLoadError(const std::filesystem::path& file, std::string_view reason) {
    try {
        DynamicLibrary::Open(file);
        ADD_FAILURE() << "opened " << file;
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 48);
        EXPECT_TRUE(error.Description().starts_with("Error in loading DLL")) << error.Description();
        EXPECT_NE(error.Description().find(file.string()), std::string::npos) << error.Description();
        EXPECT_NE(error.Description().find(reason), std::string::npos) << error.Description();
    }
}

TEST(DynamicLibraryTest, CallsAnExportedFunctionAndFindsNoMissingOne) {
    const auto library = DynamicLibrary::Open(TEST_MODULE);
    const auto twice = library.Function<int(int)>("coursehost_test_twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(library.Symbol("coursehost_test_absent"), nullptr);
    EXPECT_EQ(library.Function<int()>("DllRegisterServer"), nullptr);
}

TEST(DynamicLibraryTest, TheLibraryStaysLoadedThroughMovesAndIsClosedByItsLastOwner) {
    ASSERT_FALSE(IsLoaded(TEST_MODULE));
    {
        auto first = DynamicLibrary::Open(TEST_MODULE);
        auto second = std::move(first);
        EXPECT_EQ(first.Symbol("coursehost_test_twice"), nullptr);
        EXPECT_NE(second.Symbol("coursehost_test_twice"), nullptr);
        auto third = DynamicLibrary::Open(TEST_MODULE);
        third = std::move(second);
        EXPECT_TRUE(IsLoaded(TEST_MODULE));
        EXPECT_EQ(third.Function<int(int)>("coursehost_test_twice")(4), 8);
    }
    EXPECT_FALSE(IsLoaded(TEST_MODULE));
}

TEST(DynamicLibraryTest, AMissingFileGivesTheLoadError) {
    ExpectLoadError("/nonexistent/folder/libnothing.so", "No such file");
}

TEST(DynamicLibraryTest, AFileThatIsNoLibraryGivesTheLoadError) {
    const TemporaryFolder folder;
    const auto file = folder / "text.so";
    std::ofstream(file) << "not a library\n";
    ExpectLoadError(file, "text.so");
}

// Every reference is bound when the library opens, so a missing one fails here and not at a later call.
TEST(DynamicLibraryTest, AnUnresolvedReferenceFailsTheOpening) {
    ExpectLoadError(UNRESOLVED_MODULE, "coursehost_test_nowhere_defined");
}

} // namespace
