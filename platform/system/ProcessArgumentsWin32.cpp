#include "platform/system/ProcessArguments.h"
#include "platform/system/WideText.h"

#include <windows.h> // with shellapi.h

namespace platform::system {

std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(NarrowToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::optional<std::string> EnvironmentValue(std::string_view name) {
    const std::wstring wideName = WidenUtf8(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size <= 1)
        return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    value.resize(length);
    if (value.empty())
        return std::nullopt;
    return NarrowToUtf8(value);
}

} // namespace platform::system
