// Checklist:
// - Load: BMP, PNG, JPEG, GIF, ICO, CUR (with its hot spot and its mask) and PCX files as QtPicture
// - core::Error 53 for a missing file, 481 for one that cannot be decoded

#include "platform/qt/PictureLoader.h"

#include "core/Error.h"
#include "platform/common/CursorHotSpot.h"
#include "platform/common/IconMask.h"
#include "platform/common/PcxReader.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace platform::qt {

namespace {

// Turns a picture file into a QtPicture held wholly in memory. The bytes are read once, then
// examined in turn: a PCX header goes to the PCX reader, anything else to Qt, and the same bytes
// are parsed again for an icon mask and a cursor hot spot. Each failure raised here leaves as a
// core::Error, so no null picture is returned.
constexpr int32_t kInvalidPicture = 481;
// 268,435,456 bytes, which also keeps the size within the int that Decode passes to Qt.
constexpr uintmax_t kMaxFileSize = uintmax_t{256} << 20;

core::Error InvalidPicture() {
    return core::Error(kInvalidPicture, "Invalid picture");
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload reports trouble as false instead of throwing, so a directory also
    // ends as "file not found".
    if (!std::filesystem::is_regular_file(file, error))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    // On failure file_size returns the largest uintmax_t, so an unreadable size is refused here as
    // well.
    if (std::filesystem::file_size(file, error) > kMaxFileSize)
        throw InvalidPicture();
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

bool IsCursorFile(const std::vector<uint8_t>& bytes) {
    return common::CursorHotSpot::Read(bytes).has_value();
}

QImage DecodePcx(const std::vector<uint8_t>& bytes) {
    std::optional<common::PcxImage> pcx = common::PcxReader::Decode(bytes);
    if (!pcx)
        throw InvalidPicture();
    QImage image(pcx->width, pcx->height, QImage::Format_ARGB32);
    for (int y = 0; y < pcx->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // Pixels lie row after row without padding: at width 4, row 2 starts at element 8. They
        // are copied unconverted as 32-bit ARGB words.
        std::copy_n(pcx->pixels.begin() + static_cast<std::ptrdiff_t>(y) * pcx->width, pcx->width, row);
    }
    return image;
}

// The screen shows through where the icon's mask says so, as it does on Windows.
QImage WithIconMask(const std::vector<uint8_t>& bytes, QImage image) {
    const std::optional<common::IconMaskBits> mask = common::IconMask::Read(bytes);
    // The mask is indexed with its own width and height, so a different size would write outside
    // the image; such a picture stays as decoded.
    if (!mask || mask->width != image.width() || mask->height != image.height())
        return image;
    // The loop below needs 32-bit pixels with an alpha channel.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mask->height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < mask->width; ++x) {
            if (mask->transparent[static_cast<size_t>(y * mask->width + x)])
                row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

QImage Decode(const std::vector<uint8_t>& bytes) {
    if (common::PcxReader::Recognises(bytes))
        return DecodePcx(bytes);
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    QImage image = IsCursorFile(bytes) ? QImage::fromData(data, size, "CUR") : QImage::fromData(data, size);
    if (image.isNull())
        throw InvalidPicture();
    return WithIconMask(bytes, std::move(image));
}

} // namespace

std::shared_ptr<const QtPicture> PictureLoader::Load(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = ReadFile(file);
    const QImage image = Decode(bytes);
    const std::optional<common::CursorHotSpot::Point> spot = common::CursorHotSpot::Read(bytes);
    // Without a cursor hot spot the centre is taken by integer division: 33 x 32 gives (16, 16).
    const QPoint hotSpot = spot ? QPoint(spot->x, spot->y) : QPoint(image.width() / 2, image.height() / 2);
    // QPixmap needs a live QGuiApplication, so Load must run after it is created.
    return std::make_shared<const QtPicture>(QPixmap::fromImage(image), file, hotSpot);
}

} // namespace platform::qt
