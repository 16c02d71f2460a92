#include "core/Error.h"
#include "platform/system/SingleInstanceLock.h"
#include "platform/system/WideText.h"

#include <string>
#include <windows.h>

namespace platform::system {
namespace {

constexpr int32_t kPathFileAccessError = 75;

// A backslash would name another namespace of kernel objects.
bool IsValidName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

} // namespace

void SingleInstanceLock::HandleCloser::operator()(void* handle) const {
    CloseHandle(handle);
}

// A named mutex in the session's namespace: the first process creates it, every later one opens the same and
// is told it already existed. It goes when the last handle closes, also when a holder ends without closing.
std::optional<SingleInstanceLock> SingleInstanceLock::Acquire(std::string_view name) {
    if (!IsValidName(name)) {
        throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                          "Invalid single-instance lock name \"" + std::string(name) + "\"");
    }
    const std::wstring objectName = L"Local\\coursehost-" + WidenUtf8(name);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, objectName.c_str());
    if (mutex == nullptr) {
        throw core::Error(kPathFileAccessError, "Path/File access error: cannot create the mutex " +
                                                    std::string(name) + ": " +
                                                    SystemErrorText(GetLastError()));
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return std::nullopt;
    }
    return SingleInstanceLock(Handle(mutex));
}

} // namespace platform::system
