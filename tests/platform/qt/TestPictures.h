#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Picture files written by the tests themselves, in a folder of this test program's own.
class TestPictures {
public:
    static std::filesystem::path Folder();
    // Saves image in the format its extension names.
    static std::filesystem::path Write(const std::string& fileName, const QImage& image);
    static std::filesystem::path WriteSolid(const std::string& fileName, QSize size, QColor colour);
    static std::filesystem::path WriteBytes(const std::string& fileName,
                                            const std::vector<std::uint8_t>& bytes);
    // A picture whose every pixel tells its place: red = x % 256, green = y % 256, blue = x / 256 * 16 + y /
    // 256.
    static QImage Coordinates(QSize size);
};
