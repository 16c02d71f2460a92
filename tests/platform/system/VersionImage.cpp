/*
 * Writes small PE and ELF files byte by byte, each carrying a given version in a 52-byte fixed
 * version structure. A ByteWriter appends the fields in the byte order of the target, while the
 * offsets of interesting fields are noted in the image. Values known only later, such as sizes and
 * table offsets, are first written as zero and patched once the bytes have moved into the image.
 * The same patching methods let callers alter a finished image.
 */
#include "VersionImage.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace platform::system {
namespace {

// Grows a byte buffer field by field. The byte order is fixed at construction and applies to each
// multi-byte number, but not to text.
class ByteWriter {
public:
    explicit ByteWriter(bool bigEndian) : m_bigEndian(bigEndian) {}

    size_t Size() const { return m_bytes.size(); }
    // The argument is the total size to reach, not the number of bytes to add: after "MZ",
    // Pad(0x3C) adds 58 zeros. A size below the current one would cut bytes off.
    void Pad(size_t size) { m_bytes.resize(size, 0); }
    // Rounds the size up to a multiple: 38 aligned to 4 becomes 40, and 40 stays 40. The alignment
    // must not be zero.
    void Align(size_t alignment) { Pad((Size() + alignment - 1) / alignment * alignment); }
    void Bytes(std::string_view text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U16(uint64_t value) { Put(value, 2); }
    void U32(uint64_t value) { Put(value, 4); }
    void U64(uint64_t value) { Put(value, 8); }
    void Word(bool wide, uint64_t value) { wide ? U64(value) : U32(value); }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

    void FixedFileInfo(FileVersion version) {
        const uint32_t most = static_cast<uint32_t>(version.major) << 16 | version.minor;
        const uint32_t least = static_cast<uint32_t>(version.build) << 16 | version.revision;
        for (const uint32_t value :
             {0xFEEF04BDu, 0x00010000u, most, least, most, least, 0x3Fu, 0u, 0x40004u, 2u, 0u, 0u, 0u}) {
            U32(value);
        }
    }

private:
    void Put(uint64_t value, unsigned width) {
        for (unsigned index = 0; index < width; ++index) {
            // For a width of 4 the shifts run 0, 8, 16, 24 in little-endian order and 24, 16, 8, 0
            // in big-endian order.
            const unsigned shift = 8 * (m_bigEndian ? width - 1 - index : index);
            m_bytes.push_back(static_cast<uint8_t>(value >> shift));
        }
    }

    std::vector<uint8_t> m_bytes;
    bool m_bigEndian;
};

constexpr uint32_t kResourceRva = 0x1000;
// Set in a resource directory entry when its target is another directory; a target without this
// bit is a data entry.
constexpr uint32_t kSubdirectory = 0x80000000u;

} // namespace

VersionImage VersionImage::MakePe(FileVersion version, Pe kind) {
    VersionImage image;
    ByteWriter out(false);
    const bool plus = kind == Pe::Pe32Plus;
    // The fixed part takes 112 or 96 bytes, and 16 data directories of 8 bytes add 128, which
    // gives 240 or 224. The padding below must agree with these sizes.
    const uint32_t optionalSize = plus ? 240 : 224;

    out.Bytes("MZ");
    out.Pad(0x3C);
    image.peOffsetField = out.Size();
    // This field fills 0x3C to 0x3F, so the PE signature follows directly at 0x40.
    out.U32(0x40);
    out.Bytes(std::string_view("PE\0\0", 4));
    out.U16(plus ? 0x8664 : 0x14C); // machine
    out.U16(1);                     // sections
    out.U32(0);                     // time stamp
    out.U32(0);                     // symbol table
    out.U32(0);                     // symbols
    out.U16(optionalSize);
    out.U16(0x2022); // executable, large-address aware, DLL

    const size_t optional = out.Size();
    out.U16(plus ? 0x20B : 0x10B);
    out.Pad(optional + (plus ? 108 : 92));
    out.U32(16); // data directories
    for (int entry = 0; entry < 16; ++entry) {
        // Entry 2 is the resource directory; its address and size are filled in at the end.
        if (entry == 2) {
            image.resourceDirectoryEntry = out.Size();
        }
        out.U32(0);
        out.U32(0);
    }

    image.sectionHeader = out.Size();
    out.Bytes(std::string_view(".rsrc\0\0\0", 8));
    out.U32(0); // virtual size, patched below
    out.U32(kResourceRva);
    out.U32(0); // raw size, patched below
    out.U32(0); // raw offset, patched below
    out.Pad(image.sectionHeader + 40);

    out.Align(16);
    const size_t resources = out.Size();
    // Each level holds one numbered entry: type 16 (RT_VERSION), name 1, language 0x409, then the data entry.
    const auto directory = [&out](uint32_t id, uint32_t target) {
        const size_t at = out.Size();
        out.U32(0); // characteristics
        out.U32(0); // time stamp
        out.U32(0); // version
        out.U16(0); // named entries
        out.U16(1); // numbered entries
        out.U32(id);
        out.U32(target);
        return at;
    };
    // Targets are relative to the start of the resources. Each directory is 24 bytes long, so they
    // lie at 0, 0x18 and 0x30, the data entry at 0x48, and the version block, 16 bytes later, at
    // 0x58. Changing the size of one level shifts all targets after it.
    image.typeDirectory = directory(16, kSubdirectory | 0x18);
    image.nameDirectory = directory(1, kSubdirectory | 0x30);
    image.languageDirectory = directory(0x409, 0x48);
    image.dataEntry = out.Size();
    // 6 bytes of header, 15 UTF-16 characters and their terminator make 38 bytes, padded to 40
    // before the 52 bytes of version structure.
    const uint32_t blockSize = 40 + 52;
    // Unlike the directory targets, the data entry holds an address relative to the image, so the
    // section's address is added.
    out.U32(kResourceRva + 0x58);
    out.U32(blockSize);
    out.U32(0); // code page
    out.U32(0);

    image.versionInfo = out.Size();
    out.U16(blockSize);
    out.U16(52);
    out.U16(0); // binary value
    for (const char c : std::string_view("VS_VERSION_INFO")) {
        out.U16(static_cast<uint8_t>(c));
    }
    out.U16(0);
    out.Align(4);
    image.fixedInfo = out.Size();
    out.FixedFileInfo(version);

    const auto resourceSize = static_cast<uint32_t>(out.Size() - resources);
    image.bytes = out.Take();
    // Put32 writes into image.bytes, so the patches must come after Take has handed the buffer
    // over.
    image.Put32(image.resourceDirectoryEntry, kResourceRva);
    image.Put32(image.resourceDirectoryEntry + 4, resourceSize);
    image.Put32(image.sectionHeader + 8, resourceSize);
    image.Put32(image.sectionHeader + 16, resourceSize);
    image.Put32(image.sectionHeader + 20, static_cast<uint32_t>(resources));
    return image;
}

VersionImage VersionImage::MakeElf(FileVersion version, ElfClass elfClass, Endian endian) {
    VersionImage image;
    // Both flags must be set before the patch at the end, because PutWord takes its byte order and
    // width from them.
    image.bigEndian = endian == Endian::Big;
    image.wide = elfClass == ElfClass::Elf64;
    const bool wide = image.wide;
    ByteWriter out(image.bigEndian);

    out.Bytes("\x7F"
              "ELF");
    out.U8(wide ? 2 : 1);
    out.U8(image.bigEndian ? 2 : 1);
    out.U8(1); // version
    out.Pad(16);
    out.U16(1);             // relocatable object
    out.U16(wide ? 62 : 3); // x86-64 or i386
    out.U32(1);             // version
    out.Word(wide, 0);      // entry
    out.Word(wide, 0);      // program headers
    image.sectionTableField = out.Size();
    out.Word(wide, 0);       // section headers, patched below
    out.U32(0);              // flags
    out.U16(wide ? 64 : 52); // header size
    out.U16(0);              // program header size
    out.U16(0);              // program headers
    image.sectionEntrySize = wide ? 64 : 40;
    out.U16(image.sectionEntrySize);
    out.U16(3); // sections
    out.U16(1); // section names

    // The length is given because the text contains zero bytes. The names start at 1 and 11, the
    // values used as name offsets in the section headers below.
    static constexpr std::string_view kNames{"\0.shstrtab\0.fileversion\0", 24};
    image.nameTable = out.Size();
    out.Bytes(kNames);
    out.Align(4);
    image.fixedInfo = out.Size();
    out.FixedFileInfo(version);
    out.Align(8);

    image.sectionTable = out.Size();
    // Writes one section header: four 32-bit fields and six words, which gives 64 bytes in ELF64
    // and 40 in ELF32, matching sectionEntrySize.
    const auto section = [&out, wide](uint32_t name, uint32_t type, uint64_t flags, uint64_t offset,
                                      uint64_t size) {
        out.U32(name);
        out.U32(type);
        out.Word(wide, flags);
        out.Word(wide, 0); // address
        out.Word(wide, offset);
        out.Word(wide, size);
        out.U32(0); // link
        out.U32(0); // info
        out.Word(wide, 4);
        out.Word(wide, 0);
    };
    // ELF reserves section 0 as an empty entry. The name table must be section 1, since the file
    // header refers to it by that index.
    section(0, 0, 0, 0, 0);
    section(1, 3, 0, image.nameTable, kNames.size());
    section(11, 1, 2, image.fixedInfo, 52);

    image.bytes = out.Take();
    image.PutWord(image.sectionTableField, image.sectionTable);
    return image;
}

std::vector<VersionImage::Kind> VersionImage::Kinds() {
    using V = VersionImage;
    return {
        {"Pe32Plus", [](FileVersion v) { return V::MakePe(v, V::Pe::Pe32Plus); }},
        {"Pe32", [](FileVersion v) { return V::MakePe(v, V::Pe::Pe32); }},
        {"Elf64Little", [](FileVersion v) { return V::MakeElf(v, V::ElfClass::Elf64, V::Endian::Little); }},
        {"Elf64Big", [](FileVersion v) { return V::MakeElf(v, V::ElfClass::Elf64, V::Endian::Big); }},
        {"Elf32Little", [](FileVersion v) { return V::MakeElf(v, V::ElfClass::Elf32, V::Endian::Little); }},
        {"Elf32Big", [](FileVersion v) { return V::MakeElf(v, V::ElfClass::Elf32, V::Endian::Big); }},
    };
}

void VersionImage::WriteTo(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Overwrites four bytes in the image's byte order. The size never changes: an offset past the end
// makes at() throw std::out_of_range.
void VersionImage::Put32(size_t offset, uint32_t value) {
    for (unsigned index = 0; index < 4; ++index) {
        const unsigned shift = 8 * (bigEndian ? 3 - index : index);
        bytes.at(offset + index) = static_cast<uint8_t>(value >> shift);
    }
}

// A 64-bit word is stored as two halves, the high one first in big-endian files: 0x100000002 puts
// 1 at the offset and 2 four bytes later. In a 32-bit image the upper half of the value is
// dropped.
void VersionImage::PutWord(size_t offset, uint64_t value) {
    if (!wide) {
        Put32(offset, static_cast<uint32_t>(value));
        return;
    }
    Put32(offset + (bigEndian ? 4 : 0), static_cast<uint32_t>(value));
    Put32(offset + (bigEndian ? 0 : 4), static_cast<uint32_t>(value >> 32));
}

void VersionImage::Put16(size_t offset, uint16_t value) {
    for (unsigned index = 0; index < 2; ++index) {
        const unsigned shift = 8 * (bigEndian ? 1 - index : index);
        bytes.at(offset + index) = static_cast<uint8_t>(value >> shift);
    }
}

} // namespace platform::system
