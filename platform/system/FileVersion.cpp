#include "platform/system/FileVersion.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::system {
namespace {

constexpr uint32_t kFixedInfoSignature = 0xFEEF04BD;
// Thirteen 32-bit fields, the same length as the array that COURSEHOST_STAMP_FILE_VERSION lays
// down.
constexpr uint64_t kFixedInfoSize = 52;

// Checked little- or big-endian reads of a byte image: every read that does not lie wholly inside the
// image answers nothing, whatever the offset and length, so a hostile file can only end the parse.
class ByteImage {
public:
    ByteImage(std::span<const uint8_t> bytes, bool bigEndian) : m_bytes(bytes), m_bigEndian(bigEndian) {}

    uint64_t Size() const { return m_bytes.size(); }
    // Compares the length with what remains after the offset instead of adding the two, because a
    // sum of large values could wrap around and look small.
    bool Contains(uint64_t offset, uint64_t length) const {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }
    // Gathers the bytes from the most significant down, so the same shift serves both orders: 4D
    // 5A gives 0x5A4D when little-endian and 0x4D5A when big-endian. A width above 8 would push
    // the leading bytes out of the value.
    std::optional<uint64_t> Read(uint64_t offset, unsigned width) const {
        if (!Contains(offset, width)) {
            return std::nullopt;
        }
        uint64_t value = 0;
        for (unsigned index = 0; index < width; ++index) {
            const auto byte = m_bytes[offset + (m_bigEndian ? index : width - 1 - index)];
            value = value << 8 | byte;
        }
        return value;
    }
    std::optional<uint32_t> U16(uint64_t offset) const { return Narrow(Read(offset, 2)); }
    std::optional<uint32_t> U32(uint64_t offset) const { return Narrow(Read(offset, 4)); }
    std::optional<uint64_t> U64(uint64_t offset) const { return Read(offset, 8); }
    // An empty span stands both for a range outside the image and for a length of zero.
    std::span<const uint8_t> Bytes(uint64_t offset, uint64_t length) const {
        return Contains(offset, length) ? m_bytes.subspan(offset, length) : std::span<const uint8_t>{};
    }

private:
    // Loses nothing, since the callers read at most four bytes.
    static std::optional<uint32_t> Narrow(std::optional<uint64_t> value) {
        return value ? std::optional<uint32_t>(static_cast<uint32_t>(*value)) : std::nullopt;
    }

    std::span<const uint8_t> m_bytes;
    bool m_bigEndian;
};

// The file version is two 32-bit words at offsets 8 and 12, each with its leading part in the
// upper half. Words 0x00020001 and 0x00000007 give 2.1.0.7. The signature is compared in the
// image's byte order, so a record stored in the other order is turned down.
FileVersion FixedInfoVersion(const ByteImage& image, uint64_t offset) {
    const auto signature = image.U32(offset);
    const auto most = image.U32(offset + 8);
    const auto least = image.U32(offset + 12);
    if (!signature || *signature != kFixedInfoSignature || !most || !least ||
        !image.Contains(offset, kFixedInfoSize)) {
        return {};
    }
    return {static_cast<uint16_t>(*most >> 16), static_cast<uint16_t>(*most),
            static_cast<uint16_t>(*least >> 16), static_cast<uint16_t>(*least)};
}

// ---- PE: the RT_VERSION resource's VS_VERSIONINFO block, whose value is the VS_FIXEDFILEINFO.

constexpr uint32_t kResourceTypeVersion = 16;
constexpr uint32_t kVersionInfoId = 1;
// Set in an entry's target when it leads to another directory, clear when it leads to a data
// entry.
constexpr uint32_t kSubdirectoryFlag = 0x80000000u;

// Walks the three levels of the resource tree: type, then name, then language. Addresses in the
// tree are relative to the loaded image, so each one passes through FileOffset before it is read.
// The depth is fixed, so a directory that points back to itself cannot make the walk endless.
class PeImage {
public:
    explicit PeImage(const ByteImage& image) : m_image(image) {}

    // Meant to be called once per object, as ReadHeaders appends to the section list without
    // clearing it.
    FileVersion Version() {
        if (!ReadHeaders()) {
            return {};
        }
        const auto types = m_resourceRva;
        const auto names = Subdirectory(types, kResourceTypeVersion);
        const auto languages = names ? Subdirectory(*names, kVersionInfoId) : std::nullopt;
        const auto dataEntry = languages ? FirstDataEntry(*languages) : std::nullopt;
        return dataEntry ? VersionInfoBlock(*dataEntry) : FileVersion{};
    }

private:
    bool ReadHeaders() {
        const auto mz = m_image.U16(0);
        const auto peOffset = m_image.U32(0x3C);
        if (!mz || *mz != 0x5A4D || !peOffset) {
            return false;
        }
        // The four signature bytes are followed by a 20-byte file header, which puts the section
        // count at 6, the optional header's size at 20 and the optional header itself at 24.
        const auto signature = m_image.U32(*peOffset);
        const auto sectionCount = m_image.U16(*peOffset + 6);
        const auto optionalSize = m_image.U16(*peOffset + 20);
        if (!signature || *signature != 0x00004550 || !sectionCount || !optionalSize) {
            return false;
        }
        const uint64_t optional = *peOffset + 24;
        const auto magic = m_image.U16(optional);
        if (!magic || (*magic != 0x10B && *magic != 0x20B)) {
            return false;
        }
        // The 64-bit layout has wider fields ahead of the directory count, hence 108 instead of
        // 92. After the 4-byte count come 8-byte entries, and resources are the third: 92 + 4 + 16
        // = 112, or 128 in the 64-bit layout.
        const uint64_t countOffset = *magic == 0x10B ? 92 : 108;
        const uint64_t resourceEntry = countOffset + 4 + 2 * 8;
        const auto directoryCount = m_image.U32(optional + countOffset);
        const auto resourceRva = m_image.U32(optional + resourceEntry);
        // The entry must be both counted and covered by the optional header's stated size;
        // otherwise those bytes would belong to the section table that follows.
        if (!directoryCount || *directoryCount < 3 || resourceEntry + 8 > *optionalSize || !resourceRva ||
            *resourceRva == 0) {
            return false;
        }
        m_resourceRva = *resourceRva;
        return ReadSections(optional + *optionalSize, *sectionCount);
    }

    // Each header takes 40 bytes. One that cannot be read fails the whole file instead of leaving
    // a partial list.
    bool ReadSections(uint64_t table, uint32_t count) {
        for (uint32_t index = 0; index < count; ++index) {
            const uint64_t header = table + uint64_t{index} * 40;
            const auto address = m_image.U32(header + 12);
            const auto rawSize = m_image.U32(header + 16);
            const auto rawOffset = m_image.U32(header + 20);
            if (!address || !rawSize || !rawOffset) {
                return false;
            }
            m_sections.push_back({*address, *rawSize, *rawOffset});
        }
        return true;
    }

    // The file offset of length bytes at a relative virtual address, when one section's raw data holds them.
    // Lookups mostly fall into the section of the previous one, which is therefore tried first.
    std::optional<uint64_t> FileOffset(uint64_t rva, uint64_t length) const {
        // The bounds test also covers an empty section list, where index 0 would not exist.
        if (m_lastSection < m_sections.size() && m_sections[m_lastSection].Holds(rva, length)) {
            return m_sections[m_lastSection].FileOffset(m_image, rva, length);
        }
        for (size_t index = 0; index < m_sections.size(); ++index) {
            if (m_sections[index].Holds(rva, length)) {
                // Changed from a const method, so one PeImage must not be shared between threads.
                m_lastSection = index;
                return m_sections[index].FileOffset(m_image, rva, length);
            }
        }
        return std::nullopt;
    }

    std::optional<uint32_t> U32At(uint64_t rva) const {
        const auto offset = FileOffset(rva, 4);
        return offset ? m_image.U32(*offset) : std::nullopt;
    }

    // Entries of the resource directory at rva, visited in order until visit answers true.
    template <class Visit> std::optional<uint64_t> FindEntry(uint64_t rva, Visit visit) const {
        // A directory is a 16-byte header, holding the counts of named and numbered entries at 12
        // and 14, followed by 8-byte entries with the named ones first.
        const auto header = FileOffset(rva, 16);
        if (!header) {
            return std::nullopt;
        }
        const auto named = m_image.U16(*header + 12);
        const auto numbered = m_image.U16(*header + 14);
        if (!named || !numbered) {
            return std::nullopt;
        }
        for (uint32_t index = 0; index < *named + *numbered; ++index) {
            const auto entry = rva + 16 + uint64_t{index} * 8;
            const auto name = U32At(entry);
            const auto target = U32At(entry + 4);
            if (!name || !target) {
                return std::nullopt;
            }
            if (visit(*name, *target)) {
                // Targets count from the root of the resources, not from the directory that holds
                // them: with the root at 0x4000, target 0x80000030 gives 0x4030. The flag is lost
                // here, so visit has to test it.
                return m_resourceRva + (*target & ~kSubdirectoryFlag);
            }
        }
        return std::nullopt;
    }

    // Named entries carry the top bit in their name field, so they cannot match the small ids
    // asked for here.
    std::optional<uint64_t> Subdirectory(uint64_t rva, uint32_t id) const {
        return FindEntry(rva, [id](uint32_t name, uint32_t target) {
            return name == id && (target & kSubdirectoryFlag) != 0;
        });
    }

    // Takes the first language listed, whichever it is.
    std::optional<uint64_t> FirstDataEntry(uint64_t rva) const {
        return FindEntry(rva, [](uint32_t, uint32_t target) { return (target & kSubdirectoryFlag) == 0; });
    }

    FileVersion VersionInfoBlock(uint64_t dataEntry) const {
        const auto blockRva = U32At(dataEntry);
        const auto blockSize = U32At(dataEntry + 4);
        if (!blockRva || !blockSize) {
            return {};
        }
        // Unlike the targets in the tree, the data entry holds a full relative virtual address, so
        // the resource root is not added.
        const auto block = FileOffset(*blockRva, *blockSize);
        if (!block) {
            return {};
        }
        // Limited to the block, so that offsets count from its start and no read can stray into
        // neighbouring data.
        const ByteImage info(m_image.Bytes(*block, *blockSize), false);
        const auto length = info.U16(0);
        const auto valueLength = info.U16(2);
        if (!length || !valueLength || *length > info.Size() || *valueLength < kFixedInfoSize) {
            return {};
        }
        // The key is a null-terminated UTF-16 text from offset 6; the value follows at the next 4-byte
        // boundary.
        uint64_t keyEnd = 6;
        for (;;) {
            // A key without a terminator runs to the end of the block, where the read answers
            // nothing and stops the loop.
            const auto unit = info.U16(keyEnd);
            if (!unit) {
                return {};
            }
            keyEnd += 2;
            if (*unit == 0) {
                break;
            }
        }
        // The usual key, VS_VERSION_INFO, takes 32 bytes with its null and ends at 38, so the
        // value starts at 40. The key's text is not compared.
        const auto value = (keyEnd + 3) & ~uint64_t{3};
        if (value + kFixedInfoSize > *length) {
            return {};
        }
        return FixedInfoVersion(info, value);
    }

    struct Section {
        uint64_t address;
        uint64_t rawSize;
        uint64_t rawOffset;

        bool Holds(uint64_t rva, uint64_t length) const {
            // The order matters: each test keeps the unsigned subtraction in the next one from
            // wrapping around.
            return rva >= address && rva - address <= rawSize && length <= rawSize - (rva - address);
        }
        std::optional<uint64_t> FileOffset(const ByteImage& image, uint64_t rva, uint64_t length) const {
            // With a section at address 0x3000 and raw data at 0x1000, address 0x3010 lies at file
            // offset 0x1010. The section's own numbers may still point past the end of the file,
            // hence the check against the image.
            const auto offset = rawOffset + (rva - address);
            return image.Contains(offset, length) ? std::optional<uint64_t>(offset) : std::nullopt;
        }
    };

    const ByteImage& m_image;
    uint64_t m_resourceRva = 0;
    std::vector<Section> m_sections;
    mutable size_t m_lastSection = 0;
};

// ---- ELF: the section ".fileversion", found by name through the section-name string table.

class ElfImage {
public:
    explicit ElfImage(const ByteImage& image, bool wide) : m_image(image), m_wide(wide) {}

    // Reads the section table's place and shape from the ELF header, whose offsets differ between
    // the 64-bit and 32-bit layouts. The first section with the right name decides: if its content
    // is unusable the answer is none, and later ones are not tried.
    FileVersion Version() const {
        const auto tableOffset = Word(m_wide ? 0x28 : 0x20);
        const auto entrySize = m_image.U16(m_wide ? 0x3A : 0x2E);
        const auto count = m_image.U16(m_wide ? 0x3C : 0x30);
        const auto namesIndex = m_image.U16(m_wide ? 0x3E : 0x32);
        if (!tableOffset || *tableOffset == 0 || !entrySize || *entrySize < MinimumEntrySize() || !count ||
            !namesIndex) {
            return {};
        }
        const Table table{*tableOffset, *entrySize};
        // Past 0xFF00 sections the real count and name-table index live in the first section header.
        uint64_t sections = *count;
        uint64_t names = *namesIndex;
        if (sections == 0) {
            // A count of 0 means that the size field of section 0 holds the real one.
            const auto extended = Size(table, 0);
            sections = extended ? *extended : 0;
        }
        if (names == 0xFFFF) {
            // Likewise 0xFFFF sends the reader to the link field of section 0.
            const auto extended = m_image.U32(Header(table, 0) + (m_wide ? 40 : 24));
            names = extended ? *extended : 0;
        }
        // The division comes before the multiplication, so the product cannot overflow;
        // MinimumEntrySize has already ruled out a zero divisor. A section count of 0 fails the
        // first test.
        if (names >= sections || sections > m_image.Size() / table.entrySize ||
            !m_image.Contains(table.offset, sections * table.entrySize)) {
            return {};
        }
        const auto namesOffset = Offset(table, names);
        const auto namesSize = Size(table, names);
        if (!namesOffset || !namesSize) {
            return {};
        }
        const auto nameTable = m_image.Bytes(*namesOffset, *namesSize);
        // Section 0 is reserved and never a real section, so the search starts at 1.
        for (uint64_t index = 1; index < sections; ++index) {
            if (IsVersionSection(table, index, nameTable)) {
                return SectionVersion(table, index);
            }
        }
        return {};
    }

private:
    struct Table {
        uint64_t offset;
        uint64_t entrySize;
    };

    // The type of a section that takes no space in the file, so its offset leads to no content of
    // its own.
    static constexpr uint32_t kNoBits = 8;

    uint64_t MinimumEntrySize() const { return m_wide ? 64 : 40; }
    uint64_t Header(const Table& table, uint64_t index) const {
        return table.offset + index * table.entrySize;
    }
    // Offsets and sizes are 8 bytes wide in 64-bit files and 4 in 32-bit ones; both come back as
    // 64 bits.
    std::optional<uint64_t> Word(uint64_t offset) const {
        if (m_wide) {
            return m_image.U64(offset);
        }
        const auto narrow = m_image.U32(offset);
        return narrow ? std::optional<uint64_t>(*narrow) : std::nullopt;
    }
    std::optional<uint64_t> Offset(const Table& table, uint64_t index) const {
        return Word(Header(table, index) + (m_wide ? 24 : 16));
    }
    std::optional<uint64_t> Size(const Table& table, uint64_t index) const {
        return Word(Header(table, index) + (m_wide ? 32 : 20));
    }

    bool IsVersionSection(const Table& table, uint64_t index, std::span<const uint8_t> nameTable) const {
        // The terminating null is part of the 13 bytes compared, so a longer name such as
        // ".fileversion2" does not match.
        static constexpr std::string_view kName{".fileversion\0", 13};
        const auto name = m_image.U32(Header(table, index));
        if (!name || *name > nameTable.size() || nameTable.size() - *name < kName.size()) {
            return false;
        }
        const auto candidate = nameTable.subspan(*name, kName.size());
        return std::equal(candidate.begin(), candidate.end(), kName.begin(),
                          [](uint8_t byte, char c) { return byte == static_cast<uint8_t>(c); });
    }

    FileVersion SectionVersion(const Table& table, uint64_t index) const {
        const auto type = m_image.U32(Header(table, index) + 4);
        const auto offset = Offset(table, index);
        const auto size = Size(table, index);
        if (!type || *type == kNoBits || !offset || !size || *size < kFixedInfoSize) {
            return {};
        }
        // Read in the ELF file's own byte order, in which the compiler stored the stamp's 32-bit
        // words.
        return FixedInfoVersion(m_image, *offset);
    }

    const ByteImage& m_image;
    bool m_wide;
};

// Needs at least six bytes, which the caller's size test guarantees. Byte 4 tells 32-bit (1) from
// 64-bit (2), byte 5 little-endian (1) from big-endian (2).
FileVersion ParseElf(std::span<const uint8_t> bytes) {
    const uint8_t elfClass = bytes[4];
    const uint8_t encoding = bytes[5];
    if ((elfClass != 1 && elfClass != 2) || (encoding != 1 && encoding != 2)) {
        return {};
    }
    const ByteImage image(bytes, encoding == 2);
    return ElfImage(image, elfClass == 2).Version();
}

} // namespace

FileVersion ParseFileVersion(std::span<const uint8_t> image) {
    static constexpr std::array<uint8_t, 4> kElfMagic{0x7F, 'E', 'L', 'F'};
    if (image.size() >= 16 && std::equal(kElfMagic.begin(), kElfMagic.end(), image.begin())) {
        return ParseElf(image);
    }
    // PE files are little-endian throughout. Bytes of any other kind, even none at all, also come
    // here and fail at the first header test.
    const ByteImage littleEndian(image, false);
    return PeImage(littleEndian).Version();
}

} // namespace platform::system
