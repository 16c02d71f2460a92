#include "core/Error.h"
#include "platform/system/KnownFolders.h"

#include <shlobj.h> // with knownfolders.h
#include <windows.h>

namespace platform::system {

namespace {

std::filesystem::path KnownFolder(const KNOWNFOLDERID& id, const char* what) {
    wchar_t* folder = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder);
    if (FAILED(result) || folder == nullptr) {
        CoTaskMemFree(folder);
        throw core::Error(core::ErrorNumber::kPathNotFound,
                          std::string("Path not found: the system names no folder of ") + what);
    }
    std::filesystem::path path(folder);
    CoTaskMemFree(folder);
    return path;
}

} // namespace

std::filesystem::path KnownFolders::UserData() {
    return KnownFolder(FOLDERID_RoamingAppData, "application data") / L"Orvane" / L"Zarvent";
}

std::filesystem::path KnownFolders::Students() {
    return UserData() / L"Students";
}

std::filesystem::path KnownFolders::MachineData() {
    return KnownFolder(FOLDERID_ProgramData, "program data") / L"Orvane" / L"Zarvent";
}

} // namespace platform::system
