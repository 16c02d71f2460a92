/*
 * Chooses where printed text goes on Windows and in which encoding. PrintToConsole tries the
 * standard output handle first: a console gets UTF-16 through WriteToConsole, a file or pipe the
 * UTF-8 bytes through WriteWhole. Without a usable handle it attaches to the parent's console.
 */
#include "platform/system/ConsoleText.h"
#include "platform/system/WideText.h"

#include <windows.h>

namespace platform::system {

namespace {

// WriteFile may take only part of the bytes, so the rest is offered again; a write of nothing ends
// the loop as a failure.
bool WriteWhole(HANDLE output, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteToConsole(HANDLE console, std::string_view utf8) {
    // A console shows UTF-16 as it is, whatever its code page.
    const std::wstring wide = WidenUtf8(utf8);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
}

} // namespace

bool PrintToConsole(std::string_view utf8) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE) {
        DWORD mode = 0;
        // GetConsoleMode succeeds only for a console handle, which tells a console from a
        // redirected output.
        if (GetConsoleMode(output, &mode))
            return WriteToConsole(output, utf8);
        if (GetFileType(output) != FILE_TYPE_UNKNOWN)
            return WriteWhole(output, utf8);
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return false;
    const bool printed = WriteToConsole(console, utf8);
    CloseHandle(console);
    return printed;
}

} // namespace platform::system
