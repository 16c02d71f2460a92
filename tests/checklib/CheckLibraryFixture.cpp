/*
 * Gives each test a private folder with a copy of the check library, a registry file and whatever
 * files the test writes, and calls the library through pointers looked up by name. SetUp has to
 * run before the helpers that call the library, because Exports() dereferences an optional that
 * SetUp fills and TearDown empties. Load writes a script and hands it to the library, and
 * LastError then reads the outcome back. Register and Registered open the registry store on each
 * call instead of keeping one.
 */
#include "CheckLibraryFixture.h"

#include "VersionImage.h"
#include "platform/system/RegistryStore.h"
#include "plugins/TestPluginClass.h"

#include <fstream>
#include <stdexcept>
#include <type_traits>

namespace checklib {
namespace {

// Throws rather than returning null, so a missing export stops SetUp with its name instead of
// crashing later in a call through a null pointer.
template <class F> F* Bind(const platform::system::DynamicLibrary& library, const char* name) {
    auto* function = library.Function<F>(name);
    if (function == nullptr) {
        throw std::runtime_error(std::string("the library does not export ") + name);
    }
    return function;
}

std::string ClassKey(std::string_view classId) {
    return "HKEY_CLASSES_ROOT\\CLSID\\" + std::string(classId) + "\\InprocServer32";
}

// A file with a version as the system's own readers find it: a PE image on Windows, an ELF file elsewhere.
platform::system::VersionImage VersionedImage(platform::system::FileVersion version) {
#if defined(_WIN32)
    return platform::system::VersionImage::MakePe(version);
#else
    return platform::system::VersionImage::MakeElf(version);
#endif
}

} // namespace

std::filesystem::path BinaryFolder() {
    return std::filesystem::path(TEST_BINARY_DIR).make_preferred();
}

// Takes both the export's name and its type from the member, so the two cannot drift apart: for
// SetPathVar, #name gives "SetPathVar", and remove_pointer_t turns the member's pointer type into
// the function type that Bind expects.
#define CHECKLIB_BIND(name) name(Bind<std::remove_pointer_t<decltype(name)>>(library, #name))

// The members are plain pointers into the loaded library and do not keep it loaded, so they must
// not be called once it is gone.
CheckExports::CheckExports(const platform::system::DynamicLibrary& library)
    : CHECKLIB_BIND(LoadScriptFile), CHECKLIB_BIND(SetPathVar), CHECKLIB_BIND(OVGetLastError),
      CHECKLIB_BIND(GetNumSections), CHECKLIB_BIND(GetSectionNumItems), CHECKLIB_BIND(GetSectionItemNumLines),
      CHECKLIB_BIND(GetSectionItemLine), CHECKLIB_BIND(OVFreeString), CHECKLIB_BIND(ProcessScript),
      CHECKLIB_BIND(ProcessSection), CHECKLIB_BIND(ProcessSectionItem) {}

#undef CHECKLIB_BIND

void PrintTo(const ErrorRecord& error, std::ostream* out) {
    *out << "{code " << error.code << ", section " << error.section << ", item " << error.item << "}";
}

void CheckLibraryFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised tests have slashes in their names, which would nest folders:
    // "Variables/PathVariableTest.ExpandsTheSearchPath/SelfReference" becomes the single folder
    // "Variables_PathVariableTest.ExpandsTheSearchPath_SelfReference".
    for (auto& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    m_folder = BinaryFolder() / "checklib-test" / name;
    // A failed run leaves its folder behind, and its old files must not influence this one.
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    // Remembered because a repair can leave the process in another current folder, and some tests
    // change it themselves.
    m_previousFolder = std::filesystem::current_path();
    // On Windows the registry is the system's, shared by every test: the test component's class starts
    // unregistered. Elsewhere each test's own file starts empty anyway.
    m_registry.emplace("COURSEHOST_REGISTRY", RegistryFile().string());
    platform::system::RegistryStore(RegistryFile()).DeleteKey(ClassKey(TEST_PLUGIN_CLASS_ID));

    const auto copy = m_folder / CHECK_LIBRARY_FILE;
    std::filesystem::copy_file(BinaryFolder() / CHECK_LIBRARY_FILE, copy);
    // Opened after the registry variable is set, so that even code run while loading sees this
    // test's registry file.
    m_library.emplace(platform::system::DynamicLibrary::Open(copy));
    m_exports.emplace(*m_library);
}

void CheckLibraryFixture::TearDown() {
    // Leaves the test's folder first, since Windows does not remove a folder that is a process's
    // current one.
    std::filesystem::current_path(m_previousFolder);
    // The pointers go before the library they lead into, and the library goes before its file is
    // removed, since Windows does not delete a library that is loaded.
    m_exports.reset();
    m_library.reset();
    m_registry.reset();
    // Every folder holds a copy of the library: a passing test's goes, a failing one's stays to be looked at.
    if (!HasFailure()) {
        // With an error code the removal does not throw, so leftovers cannot fail a test that
        // passed.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::filesystem::path CheckLibraryFixture::WriteFile(const std::filesystem::path& relative,
                                                     std::string_view content) const {
    // Tests compare the returned path as text, so it uses the system's separator throughout.
    const auto file = (m_folder / relative).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps each "\n" a single byte on Windows too.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << content;
    // Also catches a file that did not open, since the stream is then already in its failed state.
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

std::filesystem::path CheckLibraryFixture::WriteVersioned(const std::filesystem::path& relative,
                                                          platform::system::FileVersion version) const {
    const auto file = (m_folder / relative).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    VersionedImage(version).WriteTo(file);
    return file;
}

std::filesystem::path CheckLibraryFixture::CopyPlugin(std::string_view plugin,
                                                      const std::filesystem::path& relative) const {
    const auto file = (m_folder / relative).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    // Removed first: the Windows runtime's copy does not replace an existing file.
    std::filesystem::remove(file);
    std::filesystem::copy_file(BinaryFolder() / (PLUGIN_PREFIX + std::string(plugin) + PLUGIN_SUFFIX), file);
    return file;
}

bool CheckLibraryFixture::Load(std::string_view script) {
    // The file name is fixed, so a second Load in the same test overwrites the first script.
    const auto file = WriteFile("script.chk", script);
    return Exports().LoadScriptFile(file.string().c_str()) == 1;
}

ErrorRecord CheckLibraryFixture::LastError() const {
    ErrorRecord error{0, 0, 0};
    error.code = Exports().OVGetLastError(&error.section, &error.item);
    return error;
}

std::string CheckLibraryFixture::Line(int32_t section, int32_t item, int32_t line) const {
    char* text = Exports().GetSectionItemLine(section, item, line);
    if (text == nullptr) {
        throw std::runtime_error("GetSectionItemLine gave no text");
    }
    // The text belongs to the library: it is copied first and then given back to the library's own
    // release function, not freed here.
    std::string copy(text);
    Exports().OVFreeString(text);
    return copy;
}

void CheckLibraryFixture::SetVar(std::string_view name, std::string_view value) const {
    // A string_view need not end in a zero byte, which the C interface needs; the temporary
    // strings live until the call returns.
    Exports().SetPathVar(std::string(name).c_str(), std::string(value).c_str());
}

void CheckLibraryFixture::Register(std::string_view classId, std::string_view server) const {
    platform::system::RegistryStore(RegistryFile()).WriteValue(ClassKey(classId), "", server);
}

std::optional<std::string> CheckLibraryFixture::Registered(std::string_view classId) const {
    return platform::system::RegistryStore(RegistryFile()).ReadValue(ClassKey(classId), "");
}

} // namespace checklib
