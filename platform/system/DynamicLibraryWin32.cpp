#include "core/Error.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/Utf8Path.h"
#include "platform/system/WideText.h"

#include <utility>
#include <windows.h>

namespace platform::system {
namespace {

constexpr int32_t kErrorInLoadingDll = 48;

// The class stores the handle as a plain void pointer, so its header needs no Windows types; this
// turns it back.
HMODULE Module(void* handle) {
    return static_cast<HMODULE>(handle);
}

} // namespace

std::filesystem::path DynamicLibrary::FileContaining(const void* address) {
    HMODULE module = nullptr;
    // The first flag makes the call read its second argument as an address instead of a name. The
    // second takes no reference on the module, so there is nothing to free afterwards.
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    std::wstring file(MAX_PATH, L'\0');
    if (GetModuleHandleExW(flags, static_cast<LPCWSTR>(address), &module)) {
        // Longer paths than the buffer come back cut off: grow it until the whole name fits.
        for (;;) {
            const DWORD length = GetModuleFileNameW(module, file.data(), static_cast<DWORD>(file.size()));
            if (length == 0) {
                break;
            }
            // A name that was cut off returns the full buffer size, so only a smaller length
            // proves that it fits. The buffer grows from 260 to 520, 1040 and so on.
            if (length < file.size()) {
                file.resize(length);
                return std::filesystem::path(file);
            }
            file.resize(file.size() * 2);
        }
    }
    throw core::Error(core::ErrorNumber::kFileNotFound,
                      "File not found: no loaded library holds the address");
}

DynamicLibrary DynamicLibrary::Open(const std::filesystem::path& file) {
    // No message box of the system's own when a library or one it needs is missing: the caller reports it.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE handle = LoadLibraryW(file.c_str());
    const DWORD failure = GetLastError();
    SetErrorMode(previousMode);
    if (handle == nullptr) {
        throw core::Error(kErrorInLoadingDll,
                          "Error in loading DLL " + Utf8FromPath(file) + ": " + SystemErrorText(failure));
    }
    return DynamicLibrary(handle);
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    // A move onto itself must not free the module it is about to keep.
    if (this != &other) {
        if (m_handle != nullptr) {
            FreeLibrary(Module(m_handle));
        }
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

DynamicLibrary::~DynamicLibrary() {
    if (m_handle != nullptr) {
        FreeLibrary(Module(m_handle));
    }
}

void* DynamicLibrary::Symbol(const char* name) const {
    if (m_handle == nullptr || name == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(Module(m_handle), name));
}

} // namespace platform::system
