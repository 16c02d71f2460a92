#pragma once

#include "platform/Picture.h"

#include <filesystem>

namespace platform::fake {

// A picture that is only its file name and size.
class FakePicture final : public Picture {
public:
    static constexpr std::int32_t kInvalidPicture = 481;

    FakePicture(std::filesystem::path source, int width, int height);

    // Reads the size from a BMP header; any other existing file is a 1 x 1 picture. Throws core::Error 53 for
    // a missing file and 481 for a folder or a BMP whose header is cut short.
    static PicturePtr Load(const std::filesystem::path& file);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    const std::filesystem::path& Source() const override { return m_source; }

private:
    std::filesystem::path m_source;
    int m_width;
    int m_height;
};

} // namespace platform::fake
