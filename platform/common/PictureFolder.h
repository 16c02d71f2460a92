#pragma once

#include <filesystem>
#include <string_view>

namespace platform::common {

// Where a picture named in a course's files lies: in the control's picture folder, never outside it. A name
// that is absolute, names a drive or climbs out with ".." leads nowhere (an empty path), so that it fails
// to load as a missing picture does instead of showing a file of the learner's disk.
std::filesystem::path PictureInFolder(std::string_view folder, std::string_view fileName);

} // namespace platform::common
