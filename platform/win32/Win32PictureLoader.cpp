// Checklist:
// - Load: BMP (the system's reader), ICO and CUR (the system's, with the cursor's hot spot and mask), PCX
//   (PcxReader, which has no toolkit in it), JPEG, GIF and PNG (OLE's picture reader)
// - core::Error 53 for a missing file, 481 for one that cannot be decoded

#include "platform/win32/Win32PictureLoader.h"

#include "core/Error.h"
#include "platform/common/PcxReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace platform::win32 {

namespace {

// Turns a picture file into a shared Win32Picture, choosing the decoder from the file's leading
// bytes and not from its extension. Load reads the whole file, then tries PCX, icon or cursor, and
// bitmap in that order, and leaves the rest to OLE. Each path ends in either a bitmap or an icon
// handle, with a size in pixels and a hot spot, which is the centre for all but cursors. The icon
// and bitmap paths give Windows the file's path, so the file is opened a second time there. A
// failure leaves as a core::Error, never as a null picture.
constexpr std::int32_t kInvalidPicture = 481;
// 256 shifted left by 20 is 268435456 bytes (256 MiB). The limit also keeps the byte count within
// the LONG that LoadOlePicture passes to OLE.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{256} << 20;
// A HIMETRIC unit is 0.01 mm and an inch is 25.4 mm, hence 2540.
constexpr int kHimetricPerInch = 2540;

core::Error InvalidPicture() {
    return core::Error(kInvalidPicture, "Invalid picture");
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload reports failure without throwing, so a directory or an unreachable
    // path also ends as file not found.
    if (!std::filesystem::is_regular_file(file, error))
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    // On failure file_size returns the largest uintmax_t, which exceeds the limit and so ends as
    // an invalid picture.
    if (std::filesystem::file_size(file, error) > kMaxFileSize)
        throw InvalidPicture();
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw core::Error::Standard(core::ErrorNumber::kFileNotFound);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// An icon file's directory: reserved 0, type 1 (icon) or 2 (cursor), at least one image.
std::optional<int> IconFileType(const std::vector<std::uint8_t>& bytes) {
    // 22 bytes are the 6-byte header and one 16-byte directory entry, so LoadIconFile can read
    // bytes 6 to 13 without a further check. Bytes 4 and 5 are the image count: 01 00 passes, 00
    // 00 does not.
    if (bytes.size() < 22 || bytes[0] != 0 || bytes[1] != 0 || bytes[3] != 0 || (bytes[4] | bytes[5]) == 0)
        return std::nullopt;
    if (bytes[2] != 1 && bytes[2] != 2)
        return std::nullopt;
    return bytes[2];
}

// A top-down 32-bit DIB section; bits receives its pixel memory.
HBITMAP CreateDib(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, the order in which LoadPcx copies its
    // pixels. At 32 bits a row needs no padding, so one copy can cover all rows.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    if (!bitmap || !*bits)
        throw InvalidPicture();
    return bitmap;
}

std::shared_ptr<const Win32Picture> LoadPcx(const std::vector<std::uint8_t>& bytes,
                                            const std::filesystem::path& file) {
    const std::optional<platform::common::PcxImage> pcx = platform::common::PcxReader::Decode(bytes);
    if (!pcx || pcx->width <= 0 || pcx->height <= 0)
        throw InvalidPicture();
    void* bits = nullptr;
    HBITMAP bitmap = CreateDib(pcx->width, pcx->height, &bits);
    // 0xAARRGGBB in memory is the blue, green, red, alpha byte order of a 32-bit DIB.
    std::memcpy(bits, pcx->pixels.data(), pcx->pixels.size() * sizeof(std::uint32_t));
    return std::make_shared<const Win32Picture>(bitmap, nullptr, SIZE{pcx->width, pcx->height},
                                                POINT{pcx->width / 2, pcx->height / 2}, file);
}

std::shared_ptr<const Win32Picture> LoadIconFile(int type, const std::vector<std::uint8_t>& bytes,
                                                 const std::filesystem::path& file) {
    constexpr int kCursor = 2;
    HANDLE handle = LoadImageW(nullptr, file.wstring().c_str(), type == kCursor ? IMAGE_CURSOR : IMAGE_ICON,
                               0, 0, LR_LOADFROMFILE);
    if (!handle)
        throw InvalidPicture();
    // The first image of the directory: 0 stands for 256 pixels.
    const SIZE size{bytes[6] ? bytes[6] : 256, bytes[7] ? bytes[7] : 256};
    // A cursor's entry stores its hot spot as two little-endian 16-bit numbers: bytes 10 and 11 of
    // 10 00 give x = 16. In an icon the same bytes have another meaning, so the centre is used.
    const POINT hotSpot = type == kCursor ? POINT{bytes[10] | (bytes[11] << 8), bytes[12] | (bytes[13] << 8)}
                                          : POINT{size.cx / 2, size.cy / 2};
    return std::make_shared<const Win32Picture>(nullptr, static_cast<HICON>(handle), size, hotSpot, file);
}

std::shared_ptr<const Win32Picture> LoadBmp(const std::filesystem::path& file) {
    // LR_CREATEDIBSECTION keeps the file's own colour format instead of converting the bitmap to
    // the screen's.
    auto* bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, file.wstring().c_str(), IMAGE_BITMAP, 0, 0,
                                                   LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap)
        throw InvalidPicture();
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    const SIZE size{info.bmWidth, std::abs(info.bmHeight)};
    return std::make_shared<const Win32Picture>(bitmap, nullptr, size, POINT{size.cx / 2, size.cy / 2}, file);
}

// The stream OLE's reader takes, over a copy of the file's bytes that it owns.
IStream* StreamOver(const std::vector<std::uint8_t>& bytes) {
    // CreateStreamOnHGlobal needs movable memory, which has to be locked to get an address for the
    // copy.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory)
        throw InvalidPicture();
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    // TRUE makes the stream free the memory on its last Release. Only when no stream was made does
    // the block have to be freed here.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        throw InvalidPicture();
    }
    return stream;
}

int PixelsOf(OLE_XSIZE_HIMETRIC himetric, int capability) {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, capability);
    ReleaseDC(nullptr, screen);
    // At 96 dots per inch, 2646 HIMETRIC gives 2646 * 96 / 2540, rounded to 100 pixels. MulDiv
    // multiplies in 64 bits, so the product cannot overflow.
    return MulDiv(himetric, dotsPerInch, kHimetricPerInch);
}

std::shared_ptr<const Win32Picture> LoadOlePicture(const std::vector<std::uint8_t>& bytes,
                                                   const std::filesystem::path& file) {
    IStream* stream = StreamOver(bytes);
    IPicture* picture = nullptr;
    const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                          reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(loaded) || !picture)
        throw InvalidPicture();
    short type = PICTYPE_NONE;
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Type(&type);
    picture->get_Width(&width);
    picture->get_Height(&height);
    const SIZE size{PixelsOf(width, LOGPIXELSX), PixelsOf(height, LOGPIXELSY)};
    // A metafile or an icon inside the OLE picture is refused, as is a size that rounds to no
    // pixels. CreateDib therefore gets positive dimensions.
    if (type != PICTYPE_BITMAP || size.cx <= 0 || size.cy <= 0) {
        picture->Release();
        throw InvalidPicture();
    }
    void* bits = nullptr;
    HBITMAP bitmap = CreateDib(size.cx, size.cy, &bits);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // OLE measures the source in HIMETRIC from the bottom upwards. Starting at height with an
    // extent of -height draws the picture upright.
    picture->Render(dc, 0, 0, size.cx, size.cy, 0, height, width, -height, nullptr);
    // The bitmap must leave this DC before the DC is deleted, as a bitmap can be selected into
    // only one DC at a time.
    SelectObject(dc, old);
    DeleteDC(dc);
    picture->Release();
    return std::make_shared<const Win32Picture>(bitmap, nullptr, size, POINT{size.cx / 2, size.cy / 2}, file);
}

} // namespace

std::shared_ptr<const Win32Picture> Win32PictureLoader::Load(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadFile(file);
    if (platform::common::PcxReader::Recognises(bytes))
        return LoadPcx(bytes, file);
    if (const std::optional<int> type = IconFileType(bytes))
        return LoadIconFile(*type, bytes, file);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return LoadBmp(file);
    // Stops an empty file before StreamOver, where a zero-byte movable block would give no address
    // to copy to.
    if (bytes.empty())
        throw InvalidPicture();
    return LoadOlePicture(bytes, file);
}

} // namespace platform::win32
