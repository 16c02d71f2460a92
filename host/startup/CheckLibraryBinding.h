#pragma once

#include "checklib/OVChkSys.h"
#include "platform/system/DynamicLibrary.h"

#include <filesystem>
#include <string_view>

namespace host {

// The check library's exports, looked up by name in the library file, which stays loaded while the binding
// lives.
class CheckLibraryBinding {
    // First, so that the library is open before the exports below are looked up in it.
    std::filesystem::path m_file;
    platform::system::DynamicLibrary m_library;

public:
#if defined(_WIN32)
    static constexpr std::string_view kFileName = "OVChkSys.dll";
#else
    static constexpr std::string_view kFileName = "libOVChkSys.so";
#endif

    // Throws core::Error 48 "Error in loading DLL" when the file cannot be loaded and 453 naming the export
    // when one is missing.
    explicit CheckLibraryBinding(const std::filesystem::path& file);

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

private:
    template <class F> F* Bind(const char* name) const;
};

} // namespace host
