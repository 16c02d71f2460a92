/*
 * Tests and reads files after converting their code page paths.
 */
#include "checklib/FileProbe.h"

#include "checklib/CodePageText.h"
#include "platform/system/FileSystem.h"

namespace checklib {

bool FileProbe::Exists(std::string_view path) {
    // The limit counts code page bytes, before conversion: 259 pass, 260 do not.
    if (path.empty() || path.size() > kMaxPathLength) {
        return false;
    }
    return platform::system::PathExists(CodePageText::ToPath(path));
}

platform::system::FileVersion FileProbe::Version(std::string_view path) {
    return platform::system::ReadFileVersion(CodePageText::ToPath(path));
}

} // namespace checklib
