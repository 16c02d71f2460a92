/*
 * Runs child processes on Windows, holding each as a process handle kept in an integer. Start and
 * Capture both launch through StartProcess, which throws on failure; Start lets that through,
 * while Capture reports it as status -1. Capture gathers the output first and then uses Wait for
 * the exit code.
 */
#include "platform/system/WindowsCommandLine.h"
#include "tests/support/ChildProcess.h"

#include <stdexcept>
#include <utility>
#include <windows.h>

namespace {

HANDLE Handle(std::intptr_t process) {
    return reinterpret_cast<HANDLE>(process);
}

// No application name: the system looks for the program the way a command line names it, PATH included.
HANDLE StartProcess(const std::vector<std::string>& arguments, STARTUPINFOW& startup, bool inheritHandles,
                    const wchar_t* folder) {
    if (arguments.empty()) {
        throw std::runtime_error("no program to start");
    }
    std::wstring commandLine = platform::system::WindowsCommandLine(arguments);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, inheritHandles, 0, nullptr, folder,
                        &startup, &started)) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    CloseHandle(started.hThread);
    return started.hProcess;
}

} // namespace

ChildProcess ChildProcess::Start(const std::vector<std::string>& arguments) {
    STARTUPINFOW startup{};
    return ChildProcess(reinterpret_cast<std::intptr_t>(StartProcess(arguments, startup, false, nullptr)));
}

// The child's output and error go to one inheritable pipe end, the only handle it inherits.
ChildProcess::Output ChildProcess::Capture(const std::vector<std::string>& arguments,
                                           const std::filesystem::path& folder) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    if (!CreatePipe(&reader, &writer, &inheritable, 0)) {
        return {-1, ""};
    }
    SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writer;
    startup.hStdError = writer;
    std::intptr_t process = 0;
    try {
        process = reinterpret_cast<std::intptr_t>(StartProcess(arguments, startup, true, folder.c_str()));
    } catch (const std::runtime_error&) {
    }
    // ReadFile reports the end only once no write end is open; with this copy left open, the loop
    // below would never finish.
    CloseHandle(writer);
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    // Reading to the end before waiting keeps a child with much output from blocking on a full
    // pipe.
    while (ReadFile(reader, buffer, sizeof buffer, &count, nullptr) && count > 0) {
        text.append(buffer, count);
    }
    CloseHandle(reader);
    return {process != 0 ? ChildProcess(process).Wait() : -1, text};
}

int ChildProcess::Wait() {
    // Emptied first, so the handle is closed only once and a second Wait gives -1.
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

// TerminateProcess returns before the process is gone; Wait blocks until it is and empties the
// member, so a second Kill does nothing.
void ChildProcess::Kill() {
    if (m_process != 0) {
        TerminateProcess(Handle(m_process), 1);
        Wait();
    }
}
