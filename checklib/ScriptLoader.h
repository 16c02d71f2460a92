#pragma once

#include "checklib/CheckScript.h"
#include "checklib/LastError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace checklib {

// Reads a check script file into a CheckScript. A file that cannot be read leaves the script untouched;
// one that can be read replaces it entirely, also when a section ends in an incomplete item (the complete
// items before it stay loaded).
class ScriptLoader {
public:
    ScriptLoader(CheckScript& script, LastError& lastError);

    bool LoadFile(const std::filesystem::path& path);
    bool LoadText(std::string_view content);

private:
    static std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
    static std::vector<std::string_view> KeptLines(std::string_view content);
    static std::string SectionHeader(int32_t section);
    bool ParseSection(int32_t section, const std::vector<std::string_view>& lines);

    CheckScript& m_script;
    LastError& m_lastError;
};

} // namespace checklib
