#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// A picture loaded from a file (BMP, PCX where the backend can, PNG, JPEG). Shared: the menu hands one picture to
// several controls. Qt: a QPixmap. Windows: a StdPicture. Fake: the file name and a size read from the file header.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int Width() const = 0; // pixels
    virtual int Height() const = 0;
    virtual const std::filesystem::path& Source() const = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace platform
