/*
 * Loads shared libraries through the dl calls and finds the file that a loaded address belongs to.
 * An object owns one handle: opening creates it, moving hands it over, and the last holder closes
 * it. Pointers looked up in a library are good only while it stays loaded.
 */
#include "platform/system/DynamicLibrary.h"

#include "core/Error.h"

#include <dlfcn.h>
#include <utility>

namespace platform::system {
namespace {

constexpr int32_t kErrorInLoadingDll = 48;

} // namespace

std::filesystem::path DynamicLibrary::FileContaining(const void* address) {
    Dl_info info{};
    // dladdr signals failure with zero, unlike the calls that return zero for success.
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
        throw core::Error(core::ErrorNumber::kFileNotFound,
                          "File not found: no loaded library holds the address");
    return std::filesystem::absolute(info.dli_fname);
}

DynamicLibrary DynamicLibrary::Open(const std::filesystem::path& file) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror clears the message as it returns it, so it is called once and the result kept.
        const char* reason = dlerror();
        throw core::Error(kErrorInLoadingDll, "Error in loading DLL " + file.string() + ": " +
                                                  (reason != nullptr ? reason : "unknown reason"));
    }
    return DynamicLibrary(handle);
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    // Without this test a move onto itself would close the very handle it is meant to keep.
    if (this != &other) {
        if (m_handle != nullptr) {
            dlclose(m_handle);
        }
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

DynamicLibrary::~DynamicLibrary() {
    if (m_handle != nullptr) {
        dlclose(m_handle);
    }
}

void* DynamicLibrary::Symbol(const char* name) const {
    if (m_handle == nullptr || name == nullptr) {
        return nullptr;
    }
    return dlsym(m_handle, name);
}

} // namespace platform::system
