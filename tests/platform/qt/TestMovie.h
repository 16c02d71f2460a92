#pragma once

#include <filesystem>
#include <optional>

// Movies made by ffmpeg at test time, like the course's own: MJPEG video with PCM sound in a QuickTime file.
class TestMovie {
public:
    // Empty when ffmpeg is not installed.
    static std::optional<std::filesystem::path> Make(const std::filesystem::path& folder, double seconds);
};
