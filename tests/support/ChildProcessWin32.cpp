#include "platform/system/WideText.h"
#include "tests/support/ChildProcess.h"

#include <stdexcept>
#include <utility>
#include <windows.h>

namespace {

HANDLE Handle(std::intptr_t process) {
    return reinterpret_cast<HANDLE>(process);
}

// One argument as the C runtime's command-line parser reads it back: quoted, with the backslashes before a
// quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

} // namespace

ChildProcess ChildProcess::Start(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw std::runtime_error("no program to start");
    }
    std::wstring commandLine;
    for (const auto& argument : arguments) {
        commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(platform::system::WidenUtf8(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // No application name: the system looks for the program the way a command line names it, PATH included.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    CloseHandle(started.hThread);
    return ChildProcess(reinterpret_cast<std::intptr_t>(started.hProcess));
}

int ChildProcess::Run(const std::vector<std::string>& arguments) {
    try {
        return Start(arguments).Wait();
    } catch (const std::runtime_error&) {
        return -1;
    }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : m_process(std::exchange(other.m_process, 0)) {}

ChildProcess::~ChildProcess() {
    Kill();
}

int ChildProcess::Wait() {
    const HANDLE process = Handle(std::exchange(m_process, 0));
    if (process == nullptr) {
        return -1;
    }
    DWORD code = 0;
    const bool ended =
        WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return ended ? static_cast<int>(code) : -1;
}

void ChildProcess::Kill() {
    if (m_process != 0) {
        TerminateProcess(Handle(m_process), 1);
        Wait();
    }
}
