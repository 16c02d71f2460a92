#pragma once

#include "platform/system/FileVersion.h"

#include <cstddef>
#include <string_view>

namespace checklib {

// Looks at a file named by a path in the library's code page.
class FileProbe {
public:
    // Longer paths are treated as naming nothing, as no version reader would take them.
    static constexpr size_t kMaxPathLength = 259;

    // A folder counts as existing.
    static bool Exists(std::string_view path);
    static platform::system::FileVersion Version(std::string_view path);
};

} // namespace checklib
