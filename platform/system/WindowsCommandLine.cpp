#include "platform/system/WindowsCommandLine.h"

#include "platform/system/WideText.h"

namespace platform::system {

namespace {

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

std::wstring WindowsCommandLine(const std::vector<std::string>& words) {
    std::wstring commandLine;
    for (const std::string& word : words)
        commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(WidenUtf8(word));
    return commandLine;
}

} // namespace platform::system
