// The Windows side of platform/system against the system itself: the real registry, the version resources
// that windres writes, and kernel objects.

#include "checklib/OVChkSys.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileVersion.h"
#include "platform/system/LocaleSettings.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/SingleInstanceLock.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace platform::system {
namespace {

const std::filesystem::path kBinaryFolder = TEST_BINARY_DIR;
// Built from the same class id as the module uses when it registers itself, so the tests look at
// the key that the module writes.
const std::string kClassKey = std::string("HKEY_CLASSES_ROOT\\CLSID\\") + SELF_REGISTERING_CLASS_ID;

// The size is asked for first, and file_size throws for a missing file, so a module that was not
// built fails the test with an exception.
std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
    std::vector<uint8_t> bytes(std::filesystem::file_size(file));
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

struct VersionedFile {
    const char* name;
    FileVersion version;
};

// The system's reading of a VERSIONINFO resource and the project's own PE reader agree, on the files that
// carry the version of the build's stamp.
TEST(Win32FileVersionTest, SystemAndPeReaderAgreeOnTheBuiltFiles) {
    const VersionedFile files[] = {
        {"OVChkSys.dll", {OVCHKSYS_VERSION_MAJOR, OVCHKSYS_VERSION_MINOR, OVCHKSYS_VERSION_PATCH, 0}},
        {"shapekit.dll", {1, 0, 0, 0}},
        {"SelfRegisteringModule.dll", {3, 4, 5, 6}},
    };
    for (const VersionedFile& file : files) {
        SCOPED_TRACE(file.name);
        const auto path = kBinaryFolder / file.name;
        EXPECT_EQ(ReadFileVersion(path), file.version);
        EXPECT_EQ(ParseFileVersion(Bytes(path)), file.version);
    }
}

TEST(Win32FileVersionTest, FilesWithoutAResourceHaveNone) {
    // No file, a folder and a program without a version resource all give the empty version and no
    // exception.
    EXPECT_TRUE(ReadFileVersion(kBinaryFolder / "no such file.dll").IsNone());
    EXPECT_TRUE(ReadFileVersion(kBinaryFolder).IsNone());
    EXPECT_TRUE(ReadFileVersion(kBinaryFolder / "platform_system_tests.exe").IsNone());
}

// The key is real and outlasts the process, so it is deleted before each test, in case an
// interrupted run left it, and again afterwards. TearDown also runs when an ASSERT has ended the
// test early. Deleting a key that is not there must therefore be harmless.
class Win32RegistryTest : public testing::Test {
protected:
    void SetUp() override { RegistryStore::Default().DeleteKey(kClassKey); }
    void TearDown() override { RegistryStore::Default().DeleteKey(kClassKey); }
};

// Under Wine the classes of HKEY_CURRENT_USER are not merged into HKEY_CLASSES_ROOT: the module writes the
// root itself, as a component installed for the machine does.
TEST_F(Win32RegistryTest, ComponentRegistersItselfAndIsFoundUnderTheClassesRoot) {
    const auto module = kBinaryFolder / "SelfRegisteringModule.dll";
    ASSERT_FALSE(RegistryStore::Default().KeyExists(kClassKey));
    {
        // The function pointer is good only while the library is open, so both live in this block.
        // The registry is read after it, when the module has been let go.
        const auto library = DynamicLibrary::Open(module);
        const auto registerServer = library.Function<int32_t()>("DllRegisterServer");
        ASSERT_NE(registerServer, nullptr);
        // The module returns 0 when the value was written and 1 when anything was thrown.
        EXPECT_EQ(registerServer(), 0);
    }
    const auto value = RegistryStore::Default().ReadValue(kClassKey + "\\InprocServer32", "");
    ASSERT_TRUE(value.has_value());
    // Compares the files and not the spelling of their paths, which may differ in letter case or
    // separators.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(*value), module));
    // The module writes no such value, so a name missing from an existing key reads as no value.
    // The last line of the test expects the same for a missing key.
    EXPECT_FALSE(
        RegistryStore::Default().ReadValue(kClassKey + "\\InprocServer32", "ThreadingModel").has_value());

    RegistryStore::Default().DeleteKey(kClassKey);
    EXPECT_FALSE(RegistryStore::Default().KeyExists(kClassKey));
    EXPECT_FALSE(RegistryStore::Default().ReadValue(kClassKey + "\\InprocServer32", "").has_value());
}

// The check library finds the component unregistered, lets it register itself and then passes it.
TEST_F(Win32RegistryTest, CheckLibraryRepairsTheComponentBySelfRegistration) {
    // The component is copied to a folder of its own, so that the path registered at the end can
    // be told from the one in the build folder.
    const TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
    std::filesystem::copy_file(kBinaryFolder / "SelfRegisteringModule.dll",
                               folder / "SelfRegisteringModule.dll",
                               std::filesystem::copy_options::overwrite_existing);
    const auto script = folder / "component.chk";
    {
        std::ofstream out(script, std::ios::binary);
        out << "[0]\r\nSelfRegisteringModule.dll\r\n"
            << SELF_REGISTERING_CLASS_ID << "\r\n>=3.4\r\n$here$\r\n";
    }
    const auto library = DynamicLibrary::Open(kBinaryFolder / "OVChkSys.dll");
    // The types come from the library's own header, so a changed signature is followed here.
    // decltype does not evaluate its operand, so the test needs no link to the function and calls
    // the one it looked up.
    const auto load = library.Function<std::remove_pointer_t<decltype(&::LoadScriptFile)>>("LoadScriptFile");
    const auto setPathVar = library.Function<std::remove_pointer_t<decltype(&::SetPathVar)>>("SetPathVar");
    const auto process = library.Function<std::remove_pointer_t<decltype(&::ProcessScript)>>("ProcessScript");
    const auto lastError =
        library.Function<std::remove_pointer_t<decltype(&::OVGetLastError)>>("OVGetLastError");
    ASSERT_TRUE(load && setPathVar && process && lastError);

    ASSERT_EQ(load(script.string().c_str()), 1);
    setPathVar("here", folder.string().c_str());
    // With 0 the script is only checked, and the reason for the failure is read before another run
    // can replace it. With 1 the component may be registered. The second run with 0 shows that the
    // repair lasted and was not just reported.
    EXPECT_EQ(process(0), 0);
    EXPECT_EQ(lastError(nullptr, nullptr), CHK_NOT_REGISTERED);
    EXPECT_EQ(process(1), 1);
    EXPECT_EQ(process(0), 1);
    const auto value = RegistryStore::Default().ReadValue(kClassKey + "\\InprocServer32", "");
    ASSERT_TRUE(value.has_value());
    // The copy is a different file from the module in the build folder, so a registration of that
    // one would fail here.
    EXPECT_TRUE(
        std::filesystem::equivalent(std::filesystem::path(*value), folder / "SelfRegisteringModule.dll"));
}

TEST(Win32RegistryPathTest, MalformedKeysAreInvalidCalls) {
    // In turn an unknown root, a root with nothing after the separator, an empty part between two
    // separators, and no key at all. These throw, whereas a well-formed key that does not exist
    // reads as no value.
    for (const char* key : {"HKEY_NOWHERE\\x", "HKEY_CLASSES_ROOT\\", "HKEY_CLASSES_ROOT\\a\\\\b", ""}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(RegistryStore::Default().ReadValue(key, ""), std::exception);
    }
}

TEST(Win32SingleInstanceLockTest, OneHolderAtATimeAndFreeAgainAfterwards) {
    // The process id keeps test runs going on at the same time from meeting in one lock.
    const std::string name = "win32-lock-test-" + std::to_string(GetCurrentProcessId());
    {
        const auto first = SingleInstanceLock::Acquire(name);
        ASSERT_TRUE(first.has_value());
        // The lock is refused even to the process that holds it already, so a second call cannot
        // share it.
        EXPECT_FALSE(SingleInstanceLock::Acquire(name).has_value());
    }
    // The lock taken here is a temporary and is released at the end of the statement.
    EXPECT_TRUE(SingleInstanceLock::Acquire(name).has_value());
    // Windows reserves the backslash in the names of kernel objects for their namespaces, so such
    // a name is an error and not a lock that somebody else holds.
    EXPECT_THROW(SingleInstanceLock::Acquire("a\\b"), std::exception);
}

// The separators live in the user locale; what is set is read back by the system's own call, and the old
// value put back.
TEST(Win32LocaleSettingsTest, SetValuesAreTheUserLocalesUntilRestored) {
    const auto previous = LocaleSettings::Get(LocaleItem::DecimalSeparator);
    ASSERT_TRUE(previous.has_value());
    // Chosen to differ from the present value, whatever that is: "," becomes "." and anything else
    // becomes ",". Otherwise a Set that did nothing could pass.
    const std::string wanted = *previous == "," ? "." : ",";
    ASSERT_TRUE(LocaleSettings::Set(LocaleItem::DecimalSeparator, wanted));
    wchar_t buffer[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 16);
    // Widening character by character is enough because wanted is a single ASCII character.
    EXPECT_EQ(std::wstring(buffer), std::wstring(wanted.begin(), wanted.end()));
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::DecimalSeparator), wanted);
    // An empty separator is refused by the return value and not by an exception, so the test goes
    // on to put the user's own value back.
    EXPECT_FALSE(LocaleSettings::Set(LocaleItem::DecimalSeparator, ""));
    ASSERT_TRUE(LocaleSettings::Set(LocaleItem::DecimalSeparator, *previous));
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::DecimalSeparator), previous);
}

} // namespace
} // namespace platform::system
