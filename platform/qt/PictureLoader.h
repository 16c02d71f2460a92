#pragma once

// Checklist:
// - Load: BMP, PNG, JPEG, GIF, ICO, CUR (with its hot spot) and PCX files as QtPicture
// - core::Error 53 for a missing file, 481 for one that cannot be decoded

#include "platform/qt/QtPicture.h"

#include <filesystem>
#include <memory>

namespace platform::qt {

// Loads a picture file: whatever Qt reads (BMP, PNG, JPEG, GIF, ICO and cursor files), and PCX through
// PcxReader. Throws core::Error 53 "File not found" for a missing file and 481 "Invalid picture" for one
// that cannot be decoded.
class PictureLoader {
public:
    static std::shared_ptr<const QtPicture> Load(const std::filesystem::path& file);
};

} // namespace platform::qt
