#include "checklib/BuiltinFolders.h"

#include <windows.h>

namespace checklib {

// The ANSI calls give the folders in the system code page, the library's own.
std::string BuiltinFolders::Windows() {
    char buffer[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

std::string BuiltinFolders::System() {
    char buffer[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

} // namespace checklib
