// Writes the seed files of fuzz_file_version: the smallest PE and ELF files that carry a version, made by
// the generator the tests use, so that no binary file is kept in the sources.
#include "VersionImage.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_file_version_seeds FOLDER\n";
        return 2;
    }
    using platform::system::VersionImage;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const platform::system::FileVersion version{2, 1, 0, 7};
    VersionImage::MakePe(version, VersionImage::Pe::Pe32Plus).WriteTo(folder / "pe32plus.dll");
    VersionImage::MakePe(version, VersionImage::Pe::Pe32).WriteTo(folder / "pe32.dll");
    for (const auto elfClass : {VersionImage::ElfClass::Elf64, VersionImage::ElfClass::Elf32}) {
        for (const auto endian : {VersionImage::Endian::Little, VersionImage::Endian::Big}) {
            const auto name = std::string(elfClass == VersionImage::ElfClass::Elf64 ? "elf64" : "elf32") +
                              (endian == VersionImage::Endian::Little ? "-little.so" : "-big.so");
            VersionImage::MakeElf(version, elfClass, endian).WriteTo(folder / name);
        }
    }
    return 0;
}
