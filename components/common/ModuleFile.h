#pragma once

#include <filesystem>

namespace components {

// The loaded library (or program) that holds a piece of code: a plugin finds its own file by the address of
// one of its functions, to register itself and to find the course beside it.
class ModuleFile {
public:
    // Throws core::Error 53 when the address lies in no loaded file.
    static std::filesystem::path Containing(const void* address);
};

} // namespace components
