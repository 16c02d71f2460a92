#pragma once

#include "checklib/OVChkSys.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/FileVersion.h"
#include "tests/support/EnvironmentVariable.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace checklib {

// The check library's exports, bound by name from a loaded copy of the library as the host binds them.
struct CheckExports {
    explicit CheckExports(const platform::system::DynamicLibrary& library);

    decltype(&::LoadScriptFile) LoadScriptFile;
    decltype(&::SetPathVar) SetPathVar;
    decltype(&::OVGetLastError) OVGetLastError;
    decltype(&::GetNumSections) GetNumSections;
    decltype(&::GetSectionNumItems) GetSectionNumItems;
    decltype(&::GetSectionItemNumLines) GetSectionItemNumLines;
    decltype(&::GetSectionItemLine) GetSectionItemLine;
    decltype(&::OVFreeString) OVFreeString;
    decltype(&::ProcessScript) ProcessScript;
    decltype(&::ProcessSection) ProcessSection;
    decltype(&::ProcessSectionItem) ProcessSectionItem;
};

struct ErrorRecord {
    int32_t code;
    int32_t section;
    int32_t item;
    friend bool operator==(const ErrorRecord&, const ErrorRecord&) = default;
};

void PrintTo(const ErrorRecord& error, std::ostream* out);

// The folder of the built libraries and programs, in the system's own spelling, so that paths built on it
// compare equal to the paths the library reports.
std::filesystem::path BinaryFolder();

// Each test gets its own folder, its own registry file and its own copy of the library, so that the
// library's one state per process starts fresh in every test, also when all tests run in one process.
class CheckLibraryFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    const CheckExports& Exports() const { return *m_exports; }
    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path RegistryFile() const { return m_folder / "registry.reg"; }

    std::filesystem::path WriteFile(const std::filesystem::path& relative, std::string_view content) const;
    std::filesystem::path WriteVersioned(const std::filesystem::path& relative,
                                         platform::system::FileVersion version) const;
    // A copy of a test plugin built beside the tests.
    std::filesystem::path CopyPlugin(std::string_view plugin, const std::filesystem::path& relative) const;

    bool Load(std::string_view script);
    ErrorRecord LastError() const;
    std::string Line(int32_t section, int32_t item, int32_t line) const;
    void SetVar(std::string_view name, std::string_view value) const;
    void Register(std::string_view classId, std::string_view server) const;
    std::optional<std::string> Registered(std::string_view classId) const;

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previousFolder;
    std::optional<EnvironmentVariable> m_registry;
    std::optional<platform::system::DynamicLibrary> m_library;
    std::optional<CheckExports> m_exports;
};

} // namespace checklib
