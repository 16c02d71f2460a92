#include "platform/system/ProgramRun.h"
#include "platform/system/WideText.h"

#include <windows.h>

namespace platform::system {

namespace {

// One argument as the C runtime of the started program parts its command line: in quotes, with the
// backslashes before a quote doubled and the quote escaped.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

} // namespace

std::optional<int> RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring commandLine = Quoted(WidenUtf8(program));
    for (const std::string& argument : arguments)
        commandLine += L" " + Quoted(WidenUtf8(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return std::nullopt;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace platform::system
