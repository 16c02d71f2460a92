// The component plugins as the host and the system check meet them: each registers itself in the registry
// store, is found and made through it, and carries the file version the check script asks for.

#include "checklib/OVChkSys.h"
#include "host/course/ComponentFactory.h"
#include "host/course/IInfoRequestor.h"
#include "host/course/IResourceMgr.h"
#include "host/course/IStudentRecords.h"
#include "host/course/IToolMgr.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileVersion.h"
#include "platform/system/RegistryStore.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace components::test {
namespace {

// One row of the table below: the library file, the two names it registers itself under and the
// interface its component must have.
struct Plugin {
    const char* Module;
    const char* ProgId;
    const char* ClassId;
    // A type cannot be stored in a table, so each row holds the instance of Offers for its
    // interface.
    bool (*Offers)(host::Component& component);
};

template <class Interface> bool Offers(host::Component& component) {
    return dynamic_cast<Interface*>(&component) != nullptr;
}

// GoogleTest finds this overload by the type of its argument and prints the module's name in its
// messages instead of the bytes of the struct.
void PrintTo(const Plugin& plugin, std::ostream* out) {
    *out << plugin.Module;
}

const Plugin kPlugins[] = {
    {"InfoRequest.so", host::IInfoRequestor::kProgId, INFOREQUEST_CLSID, &Offers<host::IInfoRequestor>},
    {"StudentRec.so", host::IStudentRecords::kProgId, STUDENTREC_CLSID, &Offers<host::IStudentRecords>},
    {"StudentRecLan.so", host::IStudentRecords::kLanProgId, STUDENTRECLAN_CLSID,
     &Offers<host::IStudentRecords>},
    {"ToolMgr.so", host::IToolMgr::kProgId, TOOLMGR_CLSID, &Offers<host::IToolMgr>},
    {"ResourceMgr.so", host::IResourceMgr::kProgId, RESOURCEMGR_CLSID, &Offers<host::IResourceMgr>},
};

std::filesystem::path ModulePath(const char* module) {
    return std::filesystem::path(TEST_BINARY_DIR) / module;
}

class RegistrationTest : public ::testing::TestWithParam<Plugin> {
protected:
    // Loads the library, calls its registration export and gives back the result, 0 for success. A
    // missing export is marked as a failure and gives -1, without a call through a null pointer.
    // EXPECT_NE is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. The library stays loaded until the call is over.
    std::int32_t Register() const {
        const platform::system::DynamicLibrary library =
            platform::system::DynamicLibrary::Open(ModulePath(GetParam().Module));
        auto* registerServer = library.Function<std::int32_t()>("DllRegisterServer");
        EXPECT_NE(registerServer, nullptr);
        return registerServer == nullptr ? -1 : registerServer();
    }

    std::int32_t Unregister() const {
        const platform::system::DynamicLibrary library =
            platform::system::DynamicLibrary::Open(ModulePath(GetParam().Module));
        auto* unregisterServer = library.Function<std::int32_t()>("DllUnregisterServer");
        EXPECT_NE(unregisterServer, nullptr);
        return unregisterServer == nullptr ? -1 : unregisterServer();
    }

    std::string NameKey() const { return std::string("HKEY_CLASSES_ROOT\\") + GetParam().ProgId; }
    std::string ClassKey() const { return std::string("HKEY_CLASSES_ROOT\\CLSID\\") + GetParam().ClassId; }

    // The folder comes first because both variables are built from its path. Each test has its own
    // folder, so no registration carries over from another test.
    TemporaryFolder m_folder;
    EnvironmentVariable m_registry{"COURSEHOST_REGISTRY", (m_folder.Path() / "registry.reg").string()};
    EnvironmentVariable m_course{"COURSEHOST_COURSE", m_folder.Path().string()};
};

TEST_P(RegistrationTest, RegistersItsNameItsClassAndItsOwnFile) {
    ASSERT_EQ(Register(), 0);

    const platform::system::RegistryStore registry = platform::system::RegistryStore::Default();
    EXPECT_EQ(registry.ReadValue(std::string("HKEY_CLASSES_ROOT\\") + GetParam().ProgId + "\\CLSID", ""),
              GetParam().ClassId);
    // The module must enter the full path of its own file. canonical resolves links and dots on
    // the expected side, since the two are compared as text.
    EXPECT_EQ(registry.ReadValue(ClassKey() + "\\InprocServer32", ""),
              std::filesystem::canonical(ModulePath(GetParam().Module)).string());
    EXPECT_EQ(registry.ReadValue(ClassKey() + "\\InprocServer32", "ThreadingModel"), "Apartment");
}

TEST_P(RegistrationTest, UnregisteringRemovesBothKeysAndLeavesOthersAlone) {
    platform::system::RegistryStore registry = platform::system::RegistryStore::Default();
    registry.WriteValue("HKEY_CLASSES_ROOT\\Other.Component\\CLSID", "",
                        "{00000000-0000-0000-0000-000000000001}");
    ASSERT_EQ(Register(), 0);

    EXPECT_EQ(Unregister(), 0);

    EXPECT_FALSE(registry.KeyExists(NameKey()));
    EXPECT_FALSE(registry.KeyExists(ClassKey()));
    EXPECT_TRUE(registry.KeyExists("HKEY_CLASSES_ROOT\\Other.Component\\CLSID"));
    // Nothing left to remove is no failure, as for a second run of the uninstaller.
    EXPECT_EQ(Unregister(), 0);
}

TEST_P(RegistrationTest, UnregisteringLeavesTheRegistrationOfAnotherCopy) {
    // The class is registered under a path that is not the module under test. Unregister must
    // notice that the entry is not its own, report success and leave both keys.
    const std::filesystem::path copy = m_folder.Write("copy-of-the-module", "another installation");
    platform::system::RegistryStore registry = platform::system::RegistryStore::Default();
    registry.WriteValue(NameKey() + "\\CLSID", "", GetParam().ClassId);
    registry.WriteValue(ClassKey() + "\\InprocServer32", "", copy.string());

    EXPECT_EQ(Unregister(), 0);

    EXPECT_EQ(registry.ReadValue(ClassKey() + "\\InprocServer32", ""), copy.string());
    EXPECT_EQ(registry.ReadValue(NameKey() + "\\CLSID", ""), GetParam().ClassId);
}

TEST_P(RegistrationTest, OnceRegisteredTheFactoryMakesItByNameWithItsInterface) {
    ASSERT_EQ(Register(), 0);
    platform::fake::FakePlatform ui;
    // The factory finds the library through the store, so Register has to come first. component is
    // declared last and is thus destroyed first, while the factory and the platform still exist.
    host::ComponentFactory factory(platform::system::RegistryStore::Default(), host::ComponentContext{&ui});

    const std::unique_ptr<host::Component> component = factory.Create(GetParam().ProgId);

    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(GetParam().Offers(*component));
}

TEST_P(RegistrationTest, MakesNothingUnderAnotherName) {
    const platform::system::DynamicLibrary library =
        platform::system::DynamicLibrary::Open(ModulePath(GetParam().Module));
    // Calls the library's creation export directly, without the store. library has to outlive
    // create, which points into it.
    auto* create = library.Function<CreateCourseComponentFunction>(kCreateCourseComponentExport);
    ASSERT_NE(create, nullptr);
    platform::fake::FakePlatform ui;
    host::ComponentContext context{&ui};

    EXPECT_EQ(create("Other.Component", &context), nullptr);
}

TEST_P(RegistrationTest, ReportsFailureWhenTheStoreCannotBeWritten) {
    // The store's folder would have to be made inside a plain file.
    const std::filesystem::path blocker = m_folder.Write("blocker", "not a folder");
    // Takes the place of the fixture's value for the same variable. Any result but 0 is accepted.
    EnvironmentVariable registry("COURSEHOST_REGISTRY", (blocker / "registry.reg").string());

    EXPECT_NE(Register(), 0);
}

TEST_P(RegistrationTest, CarriesTheComponentFileVersion) {
    const platform::system::FileVersion version =
        platform::system::ReadFileVersion(ModulePath(GetParam().Module));

    EXPECT_EQ(version.major, COMPONENT_VERSION_MAJOR);
    EXPECT_EQ(version.minor, COMPONENT_VERSION_MINOR);
    EXPECT_EQ(version.build, COMPONENT_VERSION_BUILD);
    EXPECT_EQ(version.revision, COMPONENT_VERSION_REVISION);
}

// Runs the seven tests above once for each of the five rows, 35 runs in all.
INSTANTIATE_TEST_SUITE_P(Plugins, RegistrationTest, ::testing::ValuesIn(kPlugins));

// The demo's check script beside the program, run as start-up runs it.
class DemoSystemCheckTest : public ::testing::Test {
protected:
    // A failed ASSERT_TRUE here keeps the test body from running without a script. Both path names
    // point at the build's output folder, where ModulePath also looks for the libraries.
    void SetUp() override {
        ASSERT_TRUE(LoadScriptFile((std::filesystem::path(TEST_BINARY_DIR) / "ZVsys.chk").c_str()));
        SetPathVar("shared", TEST_BINARY_DIR);
        SetPathVar("program", TEST_BINARY_DIR);
    }

    TemporaryFolder m_folder;
    // The store file does not exist yet, which is what makes the machine fresh.
    EnvironmentVariable m_registry{"COURSEHOST_REGISTRY", (m_folder.Path() / "registry.reg").string()};
};

TEST_F(DemoSystemCheckTest, OnAFreshMachineRegistersEveryComponentAndPasses) {
    // The argument 1 lets the script repair what it finds; 0 checks alone.
    EXPECT_TRUE(ProcessScript(1));

    const platform::system::RegistryStore registry = platform::system::RegistryStore::Default();
    for (const Plugin& plugin : kPlugins)
        EXPECT_TRUE(registry.ReadValue(
            std::string("HKEY_CLASSES_ROOT\\CLSID\\") + plugin.ClassId + "\\InprocServer32", ""))
            << plugin.Module;
    // Registered once, the second start passes without repairs.
    EXPECT_TRUE(ProcessScript(0));
}

TEST_F(DemoSystemCheckTest, WithoutRepairsReportsTheFirstComponentNotRegistered) {
    EXPECT_FALSE(ProcessScript(0));

    // Started at -1, which differs from the expected 0, so the checks show that OVGetLastError
    // filled both in. The first section and the first item are both number 0.
    std::int32_t section = -1;
    std::int32_t item = -1;
    EXPECT_EQ(OVGetLastError(&section, &item), 8);
    EXPECT_EQ(section, 0);
    EXPECT_EQ(item, 0);
}

} // namespace
} // namespace components::test
