#pragma once

#include "checklib/PathVariables.h"
#include "checklib/ovchk/OvchkOptions.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace checklib {

// Checks every item of a script through the library's exports, not stopping at the first failure, and
// prints one row per item. The exports tell the verdict but not where the file was found; for that the
// row uses the library's own locating code over the same lines and variables.
class InstallDiagnosis {
public:
    explicit InstallDiagnosis(OvchkOptions options);

    // The exit status: 0 when the script loaded and every item passed (or was fixed).
    int Run(std::ostream& out);

private:
    struct Row {
        std::string section;
        std::string item;
        std::string file;
        std::string verdict;
        std::string code;
        std::string path;
        std::string version;
    };

    bool LoadScript(std::ostream& out);
    void SetVariables();
    Row CheckItem(int32_t section, int32_t item);
    std::string FoundPath(int32_t section, int32_t item) const;
    // Which variable an item refers to that has no value, in words.
    std::string UndefinedVariable(int32_t section, int32_t item) const;
    static std::string SharedFolder(const std::string& programFolder);
    static std::string RawLine(int32_t section, int32_t item, int32_t line);
    static std::string CodeName(int32_t code);
    static int32_t LastCode();
    static void ReportRegistry(std::ostream& out);
    static void Print(std::ostream& out, const std::vector<Row>& rows);

    OvchkOptions m_options;
    PathVariables m_variables;
};

} // namespace checklib
