/*
 * Checks the reading of a four-part version from PE and ELF images that VersionImage builds in
 * memory. Intact images must give back the version they were made with, and shortened or damaged
 * ones must give none without a read past the end. The damage is listed as Corruption values, each
 * applied to a fresh image of several variants after that image has been shown to parse. A last
 * test goes through real files and paths.
 */
#include "platform/system/FileVersion.h"

#include "VersionImage.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::system {
namespace {

constexpr FileVersion kVersion{1, 2, 3, 4};

class FileVersionImageTest : public ::testing::TestWithParam<VersionImage::Kind> {};

TEST_P(FileVersionImageTest, ReadsTheStampedVersion) {
    for (const auto version : {kVersion, FileVersion{65535, 0, 65535, 1}, FileVersion{0, 0, 0, 1}}) {
        EXPECT_EQ(ParseFileVersion(GetParam().make(version).bytes), version);
    }
}

TEST_P(FileVersionImageTest, AnyCutOfTheFileLosesTheVersionWithoutReadingPastTheEnd) {
    const auto image = GetParam().make(kVersion);
    // The loop stops one byte short of the full size, so even an image that lacks just its last
    // byte must give no version. This holds only while the builders put nothing after the data the
    // parser needs.
    for (size_t size = 0; size < image.bytes.size(); ++size) {
        // A copy of exactly that size, so that the sanitizers see any read past the end.
        const std::vector<uint8_t> cut(image.bytes.begin(),
                                       image.bytes.begin() + static_cast<std::ptrdiff_t>(size));
        ASSERT_TRUE(ParseFileVersion(cut).IsNone()) << "cut at " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileVersionImageTest, ::testing::ValuesIn(VersionImage::Kinds()),
                         [](const auto& info) { return info.param.name; });

struct Corruption {
    std::string name;
    std::function<void(VersionImage&)> apply;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Corruption& corruption, std::ostream* out) {
    *out << corruption.name;
}

class PeCorruptionTest : public ::testing::TestWithParam<Corruption> {};

TEST_P(PeCorruptionTest, GivesNoVersion) {
    for (const auto kind : {VersionImage::Pe::Pe32Plus, VersionImage::Pe::Pe32}) {
        auto image = VersionImage::MakePe(kVersion, kind);
        // Without this check, an image that never parsed would pass every case below for the wrong
        // reason.
        ASSERT_EQ(ParseFileVersion(image.bytes), kVersion);
        GetParam().apply(image);
        EXPECT_TRUE(ParseFileVersion(image.bytes).IsNone());
    }
}

// The fixed offsets count from a PE signature at 0x40: the section count is at 0x40 + 4 + 2 =
// 0x46, the optional header's size at 0x54 and the optional header at 0x58. In a resource entry
// the high bit means a further directory, so 0x80000000 leads back to the root at offset 0. A data
// size of 60 is too small because the header and key take 40 bytes with padding and the fixed
// information another 52.
INSTANTIATE_TEST_SUITE_P(
    Fields, PeCorruptionTest,
    ::testing::Values(
        Corruption{"NoMzSignature", [](VersionImage& i) { i.bytes[0] = 'X'; }},
        Corruption{"HeaderOffsetPastTheEnd", [](VersionImage& i) { i.Put32(i.peOffsetField, 0xFFFFFFF0u); }},
        Corruption{"NoPeSignature", [](VersionImage& i) { i.bytes[0x41] = 'X'; }},
        Corruption{"UnknownOptionalHeader", [](VersionImage& i) { i.Put16(0x58, 0x107); }},
        Corruption{"OptionalHeaderTooSmallForResources", [](VersionImage& i) { i.Put16(0x54, 100); }},
        Corruption{"NoSections", [](VersionImage& i) { i.Put16(0x46, 0); }},
        Corruption{"ManySectionsPastTheEnd", [](VersionImage& i) { i.Put16(0x46, 0xFFFF); }},
        Corruption{"NoResourceDirectory", [](VersionImage& i) { i.Put32(i.resourceDirectoryEntry, 0); }},
        Corruption{"ResourcesOutsideEverySection",
                   [](VersionImage& i) { i.Put32(i.resourceDirectoryEntry, 0x9000); }},
        Corruption{"SectionDataPastTheEnd",
                   [](VersionImage& i) { i.Put32(i.sectionHeader + 20, 0x7FFFFFF0); }},
        Corruption{"EntriesPastTheEndBeforeTheVersionType",
                   [](VersionImage& i) {
                       // Claims 65535 numbered entries of 8 bytes, about 512 KiB, far more than
                       // the image holds.
                       i.Put16(i.typeDirectory + 14, 0xFFFF);
                       // The first entry is no longer the version type 16, so a search cannot stop
                       // there and has to go on into the entries that do not exist.
                       i.Put32(i.typeDirectory + 16, 6);
                   }},
        Corruption{"NoVersionType", [](VersionImage& i) { i.Put32(i.typeDirectory + 16, 6); }},
        Corruption{"TypeIsNoDirectory", [](VersionImage& i) { i.Put32(i.typeDirectory + 20, 0x18); }},
        Corruption{"TypePointsBackAtTheRoot",
                   [](VersionImage& i) { i.Put32(i.typeDirectory + 20, 0x80000000u); }},
        Corruption{"NoVersionInfoName", [](VersionImage& i) { i.Put32(i.nameDirectory + 16, 2); }},
        Corruption{"LanguageIsADirectory",
                   [](VersionImage& i) { i.Put32(i.languageDirectory + 20, 0x80000000u | 0x48); }},
        Corruption{"DataPastTheEnd", [](VersionImage& i) { i.Put32(i.dataEntry, 0xFFFFFF00u); }},
        Corruption{"DataSizeHuge", [](VersionImage& i) { i.Put32(i.dataEntry + 4, 0xFFFFFFFFu); }},
        Corruption{"DataSizeTooSmall", [](VersionImage& i) { i.Put32(i.dataEntry + 4, 60); }},
        Corruption{"BlockLengthPastTheData", [](VersionImage& i) { i.Put16(i.versionInfo, 0xFFFF); }},
        Corruption{"NoFixedInfo", [](VersionImage& i) { i.Put16(i.versionInfo + 2, 0); }},
        Corruption{"KeyWithoutEnd",
                   [](VersionImage& i) {
                       // The key starts after three 16-bit fields, hence the 6. Filling everything
                       // from there to the end leaves no terminating zero, so the search for the
                       // key's end must stop at the end of the data.
                       for (size_t at = i.versionInfo + 6; at < i.bytes.size(); ++at) {
                           i.bytes[at] = 'A';
                       }
                   }},
        Corruption{"WrongSignature", [](VersionImage& i) { i.Put32(i.fixedInfo, 0xFEEF04BCu); }}),
    [](const auto& info) { return info.param.name; });

class ElfCorruptionTest : public ::testing::TestWithParam<Corruption> {};

// Each case runs on four images, two classes times two byte orders. Offsets that depend on the
// class therefore have to be worked out from the image, as the helpers below do.
TEST_P(ElfCorruptionTest, GivesNoVersion) {
    using V = VersionImage;
    for (const auto elfClass : {V::ElfClass::Elf64, V::ElfClass::Elf32}) {
        for (const auto endian : {V::Endian::Little, V::Endian::Big}) {
            auto image = V::MakeElf(kVersion, elfClass, endian);
            ASSERT_EQ(ParseFileVersion(image.bytes), kVersion);
            GetParam().apply(image);
            EXPECT_TRUE(ParseFileVersion(image.bytes).IsNone());
        }
    }
}

// Offsets of the ELF header's section fields, and of a field of section header index.
size_t CountField(const VersionImage& i) {
    // Three header fields grow from 4 to 8 bytes in the 64-bit class, which moves the later fields
    // by 12: 0x30 becomes 0x3C. The two helpers below follow the same shift.
    return i.wide ? 0x3C : 0x30;
}
size_t EntrySizeField(const VersionImage& i) {
    return i.wide ? 0x3A : 0x2E;
}
size_t NamesIndexField(const VersionImage& i) {
    return i.wide ? 0x3E : 0x32;
}
size_t SectionName(const VersionImage& i, size_t index) {
    // The name index is the first field of a section header, so this is also the start of the
    // entry. With 64-byte entries, index 2 starts 128 bytes into the table.
    return i.sectionTable + index * i.sectionEntrySize;
}
size_t SectionType(const VersionImage& i, size_t index) {
    return SectionName(i, index) + 4;
}
size_t SectionOffset(const VersionImage& i, size_t index) {
    // Name and type take 4 bytes each, then flags and address one word each: 8 + 2 * 8 = 24, or 8
    // + 2 * 4 = 16.
    return SectionName(i, index) + (i.wide ? 24 : 16);
}
size_t SectionSize(const VersionImage& i, size_t index) {
    // The size follows the offset directly, one word later: 24 + 8 = 32, or 16 + 4 = 20.
    return SectionName(i, index) + (i.wide ? 32 : 20);
}

// Section 1 holds the section names and section 2 the version, so index 3 is the first one
// outside. The near misses sit right at a limit: a names size of 23 cuts off the terminator at
// byte 23, a section size of 51 is one byte short of the 52 of the fixed information, and a
// section starting 40 bytes before the end has too little left. A table offset close to the
// largest 64-bit value would wrap round if a size were added unchecked.
INSTANTIATE_TEST_SUITE_P(
    Fields, ElfCorruptionTest,
    ::testing::Values(
        Corruption{"UnknownClass", [](VersionImage& i) { i.bytes[4] = 3; }},
        Corruption{"UnknownByteOrder", [](VersionImage& i) { i.bytes[5] = 0; }},
        Corruption{"NoSectionTable", [](VersionImage& i) { i.PutWord(i.sectionTableField, 0); }},
        Corruption{"SectionTablePastTheEnd",
                   [](VersionImage& i) { i.PutWord(i.sectionTableField, ~uint64_t{0} - 8); }},
        Corruption{"EntriesTooSmall", [](VersionImage& i) { i.Put16(EntrySizeField(i), 8); }},
        Corruption{"EntriesHuge", [](VersionImage& i) { i.Put16(EntrySizeField(i), 0xFFFF); }},
        Corruption{"SectionsPastTheEnd", [](VersionImage& i) { i.Put16(CountField(i), 0xFF00); }},
        Corruption{"ExtendedCountHuge",
                   [](VersionImage& i) {
                       // In ELF a section count of zero means that the real count is in the size
                       // field of section 0, so the huge value has to be placed there.
                       i.Put16(CountField(i), 0);
                       i.PutWord(SectionSize(i, 0), ~uint64_t{0});
                   }},
        Corruption{"NamesIndexOutside", [](VersionImage& i) { i.Put16(NamesIndexField(i), 3); }},
        Corruption{"ExtendedNamesIndexOutside",
                   [](VersionImage& i) {
                       // The index 0xFFFF says that the real one is in the link field of section
                       // 0. That field comes right after the size, at 32 + 8 = 40 or 20 + 4 = 24.
                       i.Put16(NamesIndexField(i), 0xFFFF);
                       i.Put32(SectionName(i, 0) + (i.wide ? 40 : 24), 0x7FFFFFFF);
                   }},
        Corruption{"NamesPastTheEnd", [](VersionImage& i) { i.PutWord(SectionOffset(i, 1), 0x7FFFFFF0); }},
        Corruption{"NameIndexPastTheNames", [](VersionImage& i) { i.Put32(SectionName(i, 2), 0xFFFFFFF0u); }},
        Corruption{"NameCutByTheTableEnd", [](VersionImage& i) { i.PutWord(SectionSize(i, 1), 23); }},
        Corruption{"OtherName", [](VersionImage& i) { i.bytes[i.nameTable + 12] = 'X'; }},
        Corruption{"LongerName", [](VersionImage& i) { i.bytes[i.nameTable + 23] = 's'; }},
        Corruption{"NoBits", [](VersionImage& i) { i.Put32(SectionType(i, 2), 8); }},
        Corruption{"SectionTooSmall", [](VersionImage& i) { i.PutWord(SectionSize(i, 2), 51); }},
        Corruption{"SectionPastTheEnd",
                   [](VersionImage& i) { i.PutWord(SectionOffset(i, 2), i.bytes.size() - 40); }},
        Corruption{"WrongSignature", [](VersionImage& i) { i.bytes[i.fixedInfo + 1] ^= 1; }}),
    [](const auto& info) { return info.param.name; });

TEST(ReadFileVersionTest, FilesWithoutAVersionGiveNone) {
    const auto folder = std::filesystem::path(TEST_BINARY_DIR) / "file-version-test";
    std::filesystem::create_directories(folder);
    VersionImage empty;
    empty.WriteTo(folder / "empty.bin");
    VersionImage text;
    // The text begins like a PE file but ends after 12 bytes, well before the header offset field
    // at 0x3C.
    text.bytes = {'M', 'Z', ' ', 'i', 's', ' ', 'n', 'o', 't', ' ', 'P', 'E'};
    text.WriteTo(folder / "text.bin");
    // A folder, a missing file and an empty path must give no version as well, and not an
    // exception.
    for (const auto& file : {folder / "empty.bin", folder / "text.bin", folder, folder / "missing.dll",
                             std::filesystem::path()}) {
        EXPECT_TRUE(ReadFileVersion(file).IsNone()) << file;
    }
}

} // namespace
} // namespace platform::system
