/*
 * Checks that the fake platform takes a picture's size from the file's header and reports load
 * failures by number. The fixture writes small files into a folder below the build directory, and
 * the tests load them through LoadPicture. The files hold no pixel data, so the header alone has
 * to be enough.
 */
#include "core/Error.h"
#include "platform/fake/FakePlatform.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace platform::fake {
namespace {

// The first bytes of a BMP: file header, then an information header of headerSize bytes with the size in it.
std::string BitmapHeader(std::uint32_t headerSize, std::int32_t width, std::int32_t height) {
    std::string bytes = "BM";
    // 26 bytes reach just to the end of a 32-bit height at offset 22. What is not set below stays
    // zero.
    bytes.resize(26, '\0');
    // Writes the low byte first. A negative height arrives in two's complement: -49 becomes CF FF
    // FF FF.
    const auto put = [&](size_t offset, std::uint32_t value, size_t count) {
        for (size_t i = 0; i < count; ++i)
            bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(14, headerSize, 4);
    // The 12-byte header has 16-bit sizes at 18 and 20, the longer one 32-bit sizes at 18 and 22.
    if (headerSize == 12) {
        put(18, static_cast<std::uint32_t>(width), 2);
        put(20, static_cast<std::uint32_t>(height), 2);
    } else {
        put(18, static_cast<std::uint32_t>(width), 4);
        put(22, static_cast<std::uint32_t>(height), 4);
    }
    return bytes;
}

class FakePictureTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = folder / name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is loaded.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::filesystem::path folder = std::filesystem::path(TEST_BINARY_DIR) / "fake-pictures";
    FakePlatform ui;

    void SetUp() override { std::filesystem::create_directories(folder); }
};

TEST_F(FakePictureTest, SizeComesFromTheBitmapHeader) {
    struct Case {
        std::string name;
        std::string bytes;
        int width;
        int height;
    };
    // A negative height marks a bitmap stored from the top down, and the size is its absolute
    // value. A file that does not start as a bitmap loads as 1 x 1 instead of failing.
    const std::vector<Case> cases = {
        {"info.bmp", BitmapHeader(40, 640, 480), 640, 480},
        {"topdown.bmp", BitmapHeader(40, 57, -49), 57, 49},
        {"core.bmp", BitmapHeader(12, 89, 73), 89, 73},
        {"cursor.cur", "not a bitmap", 1, 1},
    };
    for (const Case& c : cases) {
        const PicturePtr picture = ui.LoadPicture(Write(c.name, c.bytes));
        EXPECT_EQ(picture->Width(), c.width) << c.name;
        EXPECT_EQ(picture->Height(), c.height) << c.name;
    }
}

TEST_F(FakePictureTest, FailuresAreNumbered) {
    // A missing file gives 53; a folder, or a bitmap cut off inside its header, gives 481.
    const std::vector<std::pair<std::filesystem::path, std::int32_t>> cases = {
        {folder / "missing.bmp", 53},
        {folder, 481},
        {Write("short.bmp", "BM\x10"), 481},
    };
    for (const auto& [file, number] : cases) {
        try {
            ui.LoadPicture(file);
            ADD_FAILURE() << file << " loaded";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), number) << file;
            // The failed call is logged too, with the error appended. Format builds the expected
            // text so that the path is escaped in the same way.
            EXPECT_EQ(ui.Log().Lines().back(),
                      CallLog::Format({}, '.', "LoadPicture", file) + " -> Error " + std::to_string(number));
        }
    }
}

} // namespace
} // namespace platform::fake
