#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::system {

class RegistryDocument;

// Reads the text of a registry file line by line into a document, remembering the line for its error
// messages (core::Error kInvalidFileFormat: "Invalid file format: <source>, line <n>: <reason>").
class RegistryParser {
public:
    static constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
    static constexpr std::string_view kOldHeader = "REGEDIT4";

    RegistryParser(std::string_view text, std::string_view sourceName)
        : m_rest(text), m_sourceName(sourceName) {}

    void ParseInto(RegistryDocument& document);

private:
    bool NextLine();
    void ParseHeader();
    void ParseLine(RegistryDocument& document);
    void ParseKeyLine(RegistryDocument& document);
    void ParseValueLine(RegistryDocument& document);
    std::string TakeQuoted();
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string_view m_rest;
    std::string_view m_sourceName;
    std::string_view m_line;
    std::string m_currentKey;
    bool m_inKey = false;
    bool m_finished = false;
    size_t m_lineNumber = 0;
};

} // namespace platform::system
