#pragma once

#include "platform/system/FileVersion.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::system {

// Builds the smallest files that carry a file version, so that tests and fuzz seeds need no binary blobs:
// a PE image whose only section .rsrc holds an RT_VERSION resource, and ELF files whose section
// ".fileversion" holds a VS_FIXEDFILEINFO. The version structure is the last thing in a PE file and the
// section table the last thing in an ELF file, so cutting the file anywhere loses the version.
// The offsets let tests corrupt one field at a time.
struct VersionImage {
    enum class Pe { Pe32, Pe32Plus };
    enum class ElfClass { Elf32, Elf64 };
    enum class Endian { Little, Big };

    static VersionImage MakePe(FileVersion version, Pe kind = Pe::Pe32Plus);
    static VersionImage MakeElf(FileVersion version, ElfClass elfClass = ElfClass::Elf64,
                                Endian endian = Endian::Little);

    // Every kind of image above, by name.
    struct Kind {
        std::string name;
        std::function<VersionImage(FileVersion)> make;
    };
    static std::vector<Kind> Kinds();

    void WriteTo(const std::filesystem::path& file) const;
    void Put32(size_t offset, uint32_t value);
    void Put16(size_t offset, uint16_t value);
    // A 32-bit word in ELF32, a 64-bit one in ELF64.
    void PutWord(size_t offset, uint64_t value);

    std::vector<uint8_t> bytes;
    bool bigEndian = false;
    bool wide = false;
    // PE: the e_lfanew field, the resource data directory entry, the three directory levels, the data entry,
    // the VS_VERSIONINFO block and the section header of .rsrc.
    size_t peOffsetField = 0;
    size_t resourceDirectoryEntry = 0;
    size_t typeDirectory = 0;
    size_t nameDirectory = 0;
    size_t languageDirectory = 0;
    size_t dataEntry = 0;
    size_t versionInfo = 0;
    size_t sectionHeader = 0;
    // ELF: the section table's offset field, the section table, and the string table's contents.
    size_t sectionTableField = 0;
    size_t sectionTable = 0;
    size_t sectionEntrySize = 0;
    size_t nameTable = 0;
    // Both: where the VS_FIXEDFILEINFO starts.
    size_t fixedInfo = 0;
};

} // namespace platform::system
