/*
 * Tests how the library checks and repairs a component, which is an item of section 0 that carries
 * a class id besides its file, requirement and search path. The check cases vary the registered
 * path, the files on disk and the variables, then compare the result and the error record. The
 * repair tests start from a registration that leads to no file and ask the library to fix it,
 * mostly with a candidate copy on the search path. They then look at the registry to see whether
 * the registration moved or stayed.
 */
#include "CheckLibraryFixture.h"
#include "plugins/TestPluginClass.h"

#include <functional>
#include <string>

namespace checklib {
namespace {

using platform::system::FileVersion;

// A pass belongs to no item, so section and item are -1; 0 and 0 would name the first item of
// section 0.
constexpr ErrorRecord kPassed{CHK_OK, -1, -1};
constexpr std::string_view kClassId = TEST_PLUGIN_CLASS_ID;

// Builds a script with one component, one field to a line: "[0]", the file, the class id, the
// requirement and the search path.
std::string ComponentScript(std::string_view file, std::string_view requirement, std::string_view path) {
    return "[0]\n" + std::string(file) + "\n" + std::string(kClassId) + "\n" + std::string(requirement) +
           "\n" + std::string(path) + "\n";
}

// Each case prepares the files and the registration of the component c.so, whose requirement is ">=2.0"
// and whose search path is "$root$search".
struct ComponentCase {
    std::string name;
    // Runs after "root" is set and before the script is loaded, so a case may replace "root" as
    // well as add files and registrations.
    std::function<void(CheckLibraryFixture&)> arrange;
    int32_t code;
};

void PrintTo(const ComponentCase& c, std::ostream* out) {
    *out << c.name;
}

class ComponentCheckTest : public CheckLibraryFixture, public ::testing::WithParamInterface<ComponentCase> {};

TEST_P(ComponentCheckTest, ChecksRegistrationPresenceAndVersion) {
    const auto& c = GetParam();
    SetVar("root", Folder().string());
    c.arrange(*this);
    ASSERT_TRUE(Load(ComponentScript("c.so", ">=2.0.0.0", "$root$search")));
    // The last argument is 0 for a check alone and 1 for a check with repair; the result is 1 for
    // a pass and 0 for a failure.
    EXPECT_EQ(Exports().ProcessSectionItem(0, 0, 0), c.code == CHK_OK ? 1 : 0);
    EXPECT_EQ(LastError(), (c.code == CHK_OK ? kPassed : ErrorRecord{c.code, 0, 0}));
}

// The file need not exist, which is how a case registers a path that leads nowhere.
std::string Path(const CheckLibraryFixture& f, const std::string& relative) {
    return (f.Folder() / relative).string();
}

// A full path is used as registered, a bare name equal to the script's is looked for in $system$,
// and another bare name falls back to the search path. The last two cases bracket the longest
// value that is read: a slash and 498 letters make 499 bytes, which are read and lead to no file,
// while one letter more makes 500 and counts as not registered.
INSTANTIATE_TEST_SUITE_P(
    Registrations, ComponentCheckTest,
    ::testing::Values(
        ComponentCase{"NotRegistered", [](CheckLibraryFixture&) {}, CHK_NOT_REGISTERED},
        ComponentCase{"RegisteredFullPath",
                      [](CheckLibraryFixture& f) {
                          f.WriteVersioned("installed/c.so", {2, 0, 0, 0});
                          f.Register(kClassId, Path(f, "installed/c.so"));
                      },
                      CHK_OK},
        ComponentCase{"RegisteredFullPathToAMissingFile",
                      [](CheckLibraryFixture& f) {
                          // A good copy on the search path does not help, because a registered
                          // full path is the only place looked at.
                          f.WriteVersioned("search/c.so", {2, 0, 0, 0});
                          f.Register(kClassId, Path(f, "installed/c.so"));
                      },
                      CHK_FILE_NOT_FOUND},
        ComponentCase{"RegisteredFullPathNeedsNoSearchPath",
                      [](CheckLibraryFixture& f) {
                          f.WriteVersioned("installed/c.so", {2, 0, 0, 0});
                          f.Register(kClassId, Path(f, "installed/c.so"));
                          // Expanding the search path would now fail with CHK_UNDEFINED_VARIABLE,
                          // so a pass shows that it is not expanded for a full path.
                          f.SetVar("root", "$undefined$");
                      },
                      CHK_OK},
        ComponentCase{"RegisteredFolderHasNoVersion",
                      [](CheckLibraryFixture& f) {
                          // Something does exist at the registered path, so the result is a
                          // missing version and not a missing file.
                          std::filesystem::create_directories(f.Folder() / "installed");
                          f.Register(kClassId, Path(f, "installed"));
                      },
                      CHK_NO_VERSION},
        ComponentCase{"RegisteredFileWithoutVersion",
                      [](CheckLibraryFixture& f) {
                          f.WriteFile("installed/c.so", "text");
                          f.Register(kClassId, Path(f, "installed/c.so"));
                      },
                      CHK_NO_VERSION},
        ComponentCase{"RegisteredFileTooOld",
                      [](CheckLibraryFixture& f) {
                          f.WriteVersioned("installed/c.so", {1, 9, 0, 0});
                          f.Register(kClassId, Path(f, "installed/c.so"));
                      },
                      CHK_WRONG_VERSION},
        ComponentCase{"BareNameInAnyCaseIsLookedForInSystem",
                      [](CheckLibraryFixture& f) {
                          // The name matches the script's c.so apart from case, so $system$ is
                          // searched. On a file system that tells case apart, only the registered
                          // spelling C.SO finds this file.
                          f.WriteVersioned("sys/C.SO", {2, 0, 0, 0});
                          f.SetVar("system", Path(f, "sys"));
                          f.Register(kClassId, "C.SO");
                      },
                      CHK_OK},
        ComponentCase{"BareNameMissingFromSystem",
                      [](CheckLibraryFixture& f) {
                          // This copy must be ignored: the registered name is the script's own, so
                          // only $system$ counts, and the folder "sys" is not created.
                          f.WriteVersioned("search/c.so", {2, 0, 0, 0});
                          f.SetVar("system", Path(f, "sys"));
                          f.Register(kClassId, "c.so");
                      },
                      CHK_FILE_NOT_FOUND},
        ComponentCase{"OtherBareNameUsesTheSearchPath",
                      [](CheckLibraryFixture& f) {
                          // The search looks for the script's c.so, not for the registered
                          // server.so, which exists nowhere.
                          f.WriteVersioned("search/c.so", {2, 0, 0, 0});
                          f.Register(kClassId, "server.so");
                      },
                      CHK_OK},
        ComponentCase{"OtherBareNameNotOnTheSearchPath",
                      [](CheckLibraryFixture& f) { f.Register(kClassId, "server.so"); }, CHK_FILE_NOT_FOUND},
        ComponentCase{"OtherBareNameWithAnUndefinedVariable",
                      [](CheckLibraryFixture& f) {
                          f.Register(kClassId, "server.so");
                          // Unlike with a full path, the search path is needed here, so its
                          // undefined variable is reported.
                          f.SetVar("root", "$undefined$");
                      },
                      CHK_UNDEFINED_VARIABLE},
        ComponentCase{"ValueOf499BytesIsRead",
                      [](CheckLibraryFixture& f) { f.Register(kClassId, "/" + std::string(498, 'x')); },
                      CHK_FILE_NOT_FOUND},
        ComponentCase{"ValueOf500BytesDoesNotFitTheBuffer",
                      [](CheckLibraryFixture& f) { f.Register(kClassId, "/" + std::string(499, 'x')); },
                      CHK_NOT_REGISTERED}),
    [](const auto& info) { return info.param.name; });

class ComponentFixTest : public CheckLibraryFixture {
protected:
    // The base runs first because SetVar needs the loaded library and Register the test's folder.
    // No file is put at the registered path, so each test starts with a component that fails its
    // check.
    void SetUp() override {
        CheckLibraryFixture::SetUp();
        SetVar("root", Folder().string());
        Register(kClassId, (Folder() / "installed" / "c.so").string());
    }
};

TEST_F(ComponentFixTest, TheCopyOnTheSearchPathRegistersItself) {
    const auto copy = CopyPlugin("CkRegistering", "search/c.so");
    ASSERT_TRUE(Load(ComponentScript("c.so", ">=2.5.0.0", "$root$empty|$root$search")));
    // The first folder of the search path exists but holds no c.so, so the repair has to go on to
    // the second.
    std::filesystem::create_directories(Folder() / "empty");

    // Without repair the failure is only reported, and the registration stays as it was.
    EXPECT_EQ(Exports().ProcessScript(0), 0);
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 0, 0}));
    EXPECT_EQ(Registered(kClassId), (Folder() / "installed" / "c.so").string());

    EXPECT_EQ(Exports().ProcessScript(1), 1);
    EXPECT_EQ(LastError(), kPassed);
    EXPECT_EQ(Registered(kClassId), copy.string());
    // The repair leaves the process in the copy's folder; TearDown goes back to the earlier one.
    EXPECT_EQ(std::filesystem::current_path(), Folder() / "search");
    // Now registered where it lies, the component passes without any repair.
    EXPECT_EQ(Exports().ProcessSectionItem(0, 0, 0), 1);
}

TEST_F(ComponentFixTest, ARelativeSearchPathStillNamesTheSameFileAfterTheFolderChanges) {
    const auto copy = CopyPlugin("CkRegistering", "search/c.so");
    // The relative "search" counts from here. Once the repair has moved to the copy's folder, the
    // same text would mean search/search/c.so, so the path has to be made absolute before the
    // move.
    std::filesystem::current_path(Folder());
    ASSERT_TRUE(Load(ComponentScript("c.so", ">=2.5.0.0", "search")));
    EXPECT_EQ(Exports().ProcessSectionItem(0, 0, 1), 1);
    EXPECT_EQ(Registered(kClassId), copy.string());
}

struct UnfixableCase {
    std::string name;
    std::string plugin; // copied to search/c.so; empty: none
    std::string requirement;
    std::string searchPath;
};

void PrintTo(const UnfixableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnfixableComponentTest : public ComponentFixTest,
                               public ::testing::WithParamInterface<UnfixableCase> {};

TEST_P(UnfixableComponentTest, ReportsUnfixableAndLeavesTheRegistration) {
    const auto& c = GetParam();
    // "data" is a marker and not a plugin's name: c.so then becomes a bare image that holds a
    // version but is no library to load.
    if (c.plugin == "data") {
        WriteVersioned("search/c.so", {3, 0, 0, 0});
    } else if (!c.plugin.empty()) {
        CopyPlugin(c.plugin, "search/c.so");
    }
    ASSERT_TRUE(Load(ComponentScript("c.so", c.requirement, c.searchPath)));
    EXPECT_EQ(Exports().ProcessSectionItem(0, 0, 1), 0);
    // A failed repair replaces the code of the check, which would be CHK_FILE_NOT_FOUND here.
    EXPECT_EQ(LastError(), (ErrorRecord{CHK_UNFIXABLE, 0, 0}));
    EXPECT_EQ(Registered(kClassId), (Folder() / "installed" / "c.so").string());
}

INSTANTIATE_TEST_SUITE_P(
    Repairs, UnfixableComponentTest,
    ::testing::Values(UnfixableCase{"RegistrationReportsFailure", "CkFailing", "1.0", "$root$search"},
                      UnfixableCase{"NoRegistrationEntry", "CkNoEntry", "1.0", "$root$search"},
                      UnfixableCase{"NotALibrary", "data", "1.0", "$root$search"},
                      UnfixableCase{"NotOnTheSearchPath", "", "1.0", "$root$search"},
                      UnfixableCase{"CopyTooOld", "CkRegistering", ">=2.6.0.0", "$root$search"},
                      UnfixableCase{"SearchPathUndefined", "CkRegistering", "1.0", "$nowhere$search"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace checklib
