#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform::system {

// The four parts of a file's fixed version (VS_FIXEDFILEINFO's file version). 0.0.0.0 means none.
struct FileVersion {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t build = 0;
    uint16_t revision = 0;

    bool IsNone() const { return major == 0 && minor == 0 && build == 0 && revision == 0; }
    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// The version of a PE file (.dll, .ocx, .exe) from the VS_FIXEDFILEINFO of its RT_VERSION resource, or of
// an ELF file from its section ".fileversion" holding a VS_FIXEDFILEINFO (see FileVersionStamp.h).
// Anything else, anything malformed, a folder or a file that cannot be read gives 0.0.0.0.
FileVersion ReadFileVersion(const std::filesystem::path& file);

// The same for a file's bytes already in memory; every offset in them is checked against their size.
FileVersion ParseFileVersion(std::span<const uint8_t> image);

} // namespace platform::system
