#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace coursetool {

// The files a course source names by a short name: pictures in "pictures/" (PNG, BMP or PCX, named without
// their extension) and recordings in "sounds/" (WAV, named with it).
class SourceFolder {
public:
    // A name that stays inside its folder: no folder part, not "." or "..".
    static bool IsPlainName(std::string_view name);
    // The picture's file, relative to the source folder; nothing when there is none.
    static std::optional<std::filesystem::path> PictureFile(const std::filesystem::path& source,
                                                            std::string_view name);
    static std::filesystem::path SoundFile(std::string_view name);
};

} // namespace coursetool
