#include "platform/system/FileVersion.h"

#include <vector>
#include <windows.h>

namespace platform::system {

// The system's own reading of the version resource: GetFileVersionInfo and VerQueryValue of the root block.
FileVersion ReadFileVersion(const std::filesystem::path& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        return {};
    }
    // Some systems write a little past the size they asked for.
    std::vector<BYTE> block(size + 10);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        return {};
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || fixed == nullptr ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        return {};
    }
    return FileVersion{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                       HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

} // namespace platform::system
