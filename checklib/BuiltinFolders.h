#pragma once

#include <string>

namespace checklib {

// The folders behind the built-in path variables "windows" and "system", in the library's code page. On
// Linux "windows" is the root folder and "system" the system's shared-library folder.
class BuiltinFolders {
public:
    static std::string Windows();
    static std::string System();
};

} // namespace checklib
