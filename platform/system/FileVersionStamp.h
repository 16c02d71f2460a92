#pragma once

#include <cstdint>

// Stamps the library or program that uses it once, at namespace scope, with its own file version:
//
//     COURSEHOST_STAMP_FILE_VERSION(2, 1, 0, 7);
//
// On ELF the version lands in the section ".fileversion" as a VS_FIXEDFILEINFO, which ReadFileVersion
// reads (signature, structure version, file version, product version, flags mask, flags, OS, type
// VFT_DLL, subtype, date); on Windows the file's VERSIONINFO resource carries it instead, so the macro stamps
// nothing there.
#if defined(_WIN32)
#define COURSEHOST_STAMP_FILE_VERSION(major, minor, build, revision) static_assert(true)
#else
#define COURSEHOST_STAMP_FILE_VERSION(major, minor, build, revision)                                         \
    [[gnu::used, gnu::retain,                                                                                \
      gnu::section(".fileversion")]] static const std::uint32_t coursehostFileVersionStamp[13] = {           \
        0xFEEF04BDu,                                                                                         \
        0x00010000u,                                                                                         \
        static_cast<std::uint32_t>(static_cast<std::uint16_t>(major)) << 16 |                                \
            static_cast<std::uint16_t>(minor),                                                               \
        static_cast<std::uint32_t>(static_cast<std::uint16_t>(build)) << 16 |                                \
            static_cast<std::uint16_t>(revision),                                                            \
        static_cast<std::uint32_t>(static_cast<std::uint16_t>(major)) << 16 |                                \
            static_cast<std::uint16_t>(minor),                                                               \
        static_cast<std::uint32_t>(static_cast<std::uint16_t>(build)) << 16 |                                \
            static_cast<std::uint16_t>(revision),                                                            \
        0x3Fu,                                                                                               \
        0u,                                                                                                  \
        0u,                                                                                                  \
        2u,                                                                                                  \
        0u,                                                                                                  \
        0u,                                                                                                  \
        0u}
#endif
