#include "platform/system/Shell.h"

#include <system_error>
#include <windows.h> // with shellapi.h

namespace platform::system {

// ShellExecute with the verb "open": the program associated with the document's type opens it. Results above
// 32 mean the program was started.
bool ShellOpen(const std::filesystem::path& document) {
    if (document.empty()) {
        return false;
    }
    std::error_code error;
    const auto absolute = std::filesystem::absolute(document, error);
    if (error) {
        return false;
    }
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", absolute.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

} // namespace platform::system
