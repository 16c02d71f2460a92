#pragma once

#include <filesystem>

namespace platform::system {

// A loaded shared library (dlopen with RTLD_NOW | RTLD_LOCAL), closed when the object dies.
class DynamicLibrary {
public:
    // Throws core::Error 48 "Error in loading DLL" naming the file and the loader's reason. A name
    // without a slash is looked up on the loader's search path, as dlopen does.
    static DynamicLibrary Open(const std::filesystem::path& file);
    // The absolute path of the loaded library or program that holds address (a plugin finds its own file so).
    // Throws core::Error 53 when no loaded file holds it.
    static std::filesystem::path FileContaining(const void* address);

    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();

    // nullptr when the library exports no such symbol (or after a move).
    void* Symbol(const char* name) const;

    template <class F> F* Function(const char* name) const { return reinterpret_cast<F*>(Symbol(name)); }

private:
    explicit DynamicLibrary(void* handle) : m_handle(handle) {}

    void* m_handle = nullptr;
};

} // namespace platform::system
