#pragma once

// Checklist:
// - Load: BMP (the system's reader), ICO and CUR (the system's, with the cursor's hot spot and mask), PCX
//   (PcxReader, which has no toolkit in it), JPEG, GIF and PNG (OLE's picture reader)
// - core::Error 53 for a missing file, 481 for one that cannot be decoded

#include "platform/win32/Win32Picture.h"

#include <filesystem>
#include <memory>

namespace platform::win32 {

class Win32PictureLoader {
public:
    static std::shared_ptr<const Win32Picture> Load(const std::filesystem::path& file);
};

} // namespace platform::win32
