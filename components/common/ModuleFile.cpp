/*
 * Asks the dynamic linker which loaded file holds an address and returns that file's path.
 */
#include "components/common/ModuleFile.h"

#include "core/Error.h"

#include <dlfcn.h>

namespace components {

std::filesystem::path ModuleFile::Containing(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
        throw core::Error(core::ErrorNumber::kFileNotFound, "File not found: the component's own library");
    // The linker may report a relative path, which is resolved against the current directory at
    // the time of the call.
    return std::filesystem::absolute(info.dli_fname);
}

} // namespace components
