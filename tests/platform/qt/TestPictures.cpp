/*
 * Writes pictures and raw bytes as files for the tests and returns their paths. They share one
 * folder, so writing a name a second time replaces the earlier file.
 */
#include "TestPictures.h"

#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <stdexcept>

std::filesystem::path TestPictures::Folder() {
    // Made at the first call and kept until the program ends, so returned paths stay usable across
    // tests.
    static const TemporaryFolder folder;
    return folder.Path();
}

std::filesystem::path TestPictures::Write(const std::string& fileName, const QImage& image) {
    const std::filesystem::path path = Folder() / fileName;
    if (!image.save(QString::fromStdString(path.string())))
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

std::filesystem::path TestPictures::WriteSolid(const std::string& fileName, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Write(fileName, image);
}

std::filesystem::path TestPictures::WriteBytes(const std::string& fileName,
                                               const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path path = Folder() / fileName;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// For example, the pixel at (300, 260) is red 44, green 4 and blue 1 * 16 + 1 = 17. Colours are
// unique up to 4096 x 4096; beyond that the two halves of blue run into each other.
QImage TestPictures::Coordinates(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(x % 256, y % 256, x / 256 * 16 + y / 256));
    }
    return image;
}
