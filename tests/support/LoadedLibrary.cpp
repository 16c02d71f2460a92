/*
 * Asks the dynamic loader for a handle to a library it already holds.
 */
#include "tests/support/LoadedLibrary.h"

#include <dlfcn.h>

bool IsLibraryLoaded(const std::filesystem::path& file) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    // Even with RTLD_NOLOAD a handle found counts as a reference, which must be given back.
    dlclose(handle);
    return true;
}
